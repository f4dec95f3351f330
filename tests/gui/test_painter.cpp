// The client picture painted only where something changed is the very picture painted
// afresh, frame after frame of real play; and a frame that changes nothing paints nothing.

#include <gtest/gtest.h>

#include <QImage>
#include <array>
#include <random>
#include <vector>

#include "tests/core/program_fixture.h"
#include "ui/qt/render.h"

namespace {

using testing_support::Program;

std::string FirstDifference(const QImage& a, const QImage& b) {
    if (a.size() != b.size()) return "sizes differ";
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y))
                return "pixel " + std::to_string(x) + "," + std::to_string(y);
    return "";
}

TEST(WindowPainter, PaintingOnlyTheChangesGivesThePictureOfAFreshPaintThroughEveryLevel) {
    Program program;
    hosti::TForce& f = program.f();
    ui::qt::Renderer renderer;
    ui::WindowPainter painter;
    QImage picture(f.ClientWidth, f.ClientHeight, QImage::Format_RGB32);
    std::mt19937 rng(26);
    const int keys[] = {ui::VK_LEFT,    ui::VK_RIGHT, ui::VK_UP,   ui::VK_DOWN,
                        ui::VK_CONTROL, ui::VK_SHIFT, ui::VK_SPACE};
    ui::MenuItem* levels[] = {&f.Level11, &f.Level21, &f.Level31, &f.Level41, &f.Level51};
    int compared = 0, painted = 0;
    for (ui::MenuItem* level : levels) {
        program.Click(*level);
        for (int frame = 0; frame < 400; ++frame) {
            // Keys go down and up at random between frames; the timers tick now and then.
            const int key = keys[rng() % std::size(keys)];
            if (rng() % 3 == 0) program.KeyDown(key);
            if (rng() % 4 == 0) program.KeyUp(key);
            if (frame % 5 == 0) {
                program.Tick(f.sotilas_vasen);
                program.Tick(f.laajene);
                program.Tick(f.kuoriain);
            }
            program.Frame();
            renderer.Paint(painter, f, picture);
            painted += painter.damage().size();
            // Pictures no longer shown are let go of far more often than the shell does.
            if (frame % 16 == 0) renderer.DropUnused(std::array<const ui::Window*, 1>{&f});
            // A fresh paint every few frames keeps the test quick; the changes pile up between.
            if (frame % 7 == 0) {
                const QImage fresh = ui::qt::Renderer().Render(f);
                ASSERT_EQ(FirstDifference(picture, fresh), "")
                    << "level " << program.gs().level << ", frame " << frame;
                ++compared;
            }
        }
    }
    EXPECT_GT(compared, 250);
    EXPECT_GT(painted, 1000);  // the play did change the picture
}

TEST(WindowPainter, AFrameThatChangesNothingPaintsNothingAndAMoveOnlyTheTwoPlaces) {
    Program program;
    hosti::TForce& f = program.f();
    ui::qt::Renderer renderer;
    ui::WindowPainter painter;
    QImage picture(f.ClientWidth, f.ClientHeight, QImage::Format_RGB32);
    program.Click(f.Level11);
    program.Frame();
    renderer.Paint(painter, f, picture);
    ASSERT_EQ(painter.damage().size(), 1);  // the first paint: all of it
    EXPECT_EQ(*painter.damage().begin(), ui::Area::At(0, 0, 512, 384));

    renderer.Paint(painter, f, picture);
    EXPECT_TRUE(painter.damage().empty()) << "nothing changed";

    ASSERT_TRUE(f.mies.Visible);
    auto place = [&] {
        return ui::Area::At(f.mies.Left, f.mies.Top,
                            std::min<int>(f.mies.Width, f.mies.picture->width),
                            std::min<int>(f.mies.Height, f.mies.picture->height));
    };
    const ui::Area before = place();
    f.mies.Left = static_cast<std::int16_t>(f.mies.Left + 40);
    renderer.Paint(painter, f, picture);
    ASSERT_EQ(painter.damage().size(), 2);
    EXPECT_EQ(*painter.damage().begin(), before);
    EXPECT_EQ(*(painter.damage().begin() + 1), place());
    EXPECT_EQ(FirstDifference(picture, ui::qt::Renderer().Render(f)), "");
}

// A picture no sprite shows goes after a round, one still shown stays, and one shown again is
// read afresh: the picture is the same as a fresh paint's all the way.
TEST(WindowPainter, PicturesNoLongerShownAreLetGoOfAndReadAgainWhenShownOnceMore) {
    const ui::Picture a{"ant01", 32, 32, ui::Picture::Kind::Masked};
    const ui::Picture b{"ant19", 32, 32, ui::Picture::Kind::Masked};
    const ui::Picture c{"ant31", 32, 32, ui::Picture::Kind::Masked};
    const ui::Picture title{"alkukuv", 408, 241, ui::Picture::Kind::Opaque};
    ui::Window w;
    w.ClientWidth = 96;
    w.ClientHeight = 48;
    w.color = ui::colors::Black;
    ui::Sprite s1, s2, ground;
    ground.Width = 96;
    ground.Height = 48;
    ground.SetPicture(&title);
    for (ui::Sprite* s : {&s1, &s2}) {
        s->Width = s->Height = 32;
        s->Top = 8;
    }
    s2.Left = 48;
    s1.SetPicture(&a);
    s2.SetPicture(&b);
    w.elements = {&ground, &s1, &s2};

    ui::qt::Renderer renderer;
    ui::WindowPainter painter;
    QImage picture(w.ClientWidth, w.ClientHeight, QImage::Format_RGB32);
    const std::array<const ui::Window*, 1> windows{&w};
    auto same = [&] { return FirstDifference(picture, ui::qt::Renderer().Render(w)); };

    renderer.Paint(painter, w, picture);
    ASSERT_EQ(renderer.pictures().size(), 3u);
    s2.Visible = false;
    s1.SetPicture(&c);
    renderer.Paint(painter, w, picture);
    EXPECT_EQ(same(), "");
    renderer.DropUnused(windows);
    EXPECT_EQ(renderer.pictures().size(), 4u) << "all were in use in this round";
    renderer.DropUnused(windows);
    EXPECT_EQ(renderer.pictures().size(), 2u) << "only the ground and c are shown";

    s2.Visible = true;  // b again, read afresh
    s1.SetPicture(&a);  // and a
    renderer.Paint(painter, w, picture);
    EXPECT_EQ(same(), "");
    EXPECT_EQ(renderer.pictures().size(), 4u);
    s1.Left = 24;
    renderer.Paint(painter, w, picture);
    EXPECT_EQ(same(), "");
}

// A source whose letters change face (the page's fonts come after its first picture): every
// label is laid out again and the window painted whole, though no caption changed.
TEST(WindowPainter, LettersInANewFaceAreAskedForAgainAndPaintedEverywhere) {
    struct Letters : ui::PaintSource {
        std::uint32_t generation = 0;
        int asked = 0;
        std::vector<std::uint32_t> ink;
        ui::Pixels32 layer;
        const ui::Pixels32* PictureFor(const ui::Picture*) override { return nullptr; }
        const ui::Pixels32* TextFor(const ui::Label&, int& left, int& top) override {
            ++asked;
            // Each face inks its own colour over the layer's 4 by 2 pixels.
            ink.assign(8, 0xFF000000u | (generation == 0 ? 0x00FF00u : 0x0000FFu));
            layer = ui::Pixels32{ink.data(), 4, 2, 4, true, true};
            left = top = 0;
            return &layer;
        }
        std::uint32_t LettersGeneration() const override { return generation; }
    } source;
    ui::Window w;
    w.ClientWidth = 16;
    w.ClientHeight = 8;
    w.color = ui::colors::Black;
    ui::Label name;
    name.Caption = "TASSIK";
    name.Left = 2;
    name.Top = 3;
    name.Width = 4;
    name.Height = 2;
    w.elements = {&name};
    std::vector<std::uint32_t> pixels(16 * 8);
    ui::Canvas32 canvas{pixels.data(), 16, 8, 16};
    ui::WindowPainter painter;

    painter.Paint(w, canvas, source);
    painter.Paint(w, canvas, source);
    EXPECT_EQ(source.asked, 1) << "the same caption in the same face is laid out once";
    EXPECT_TRUE(painter.damage().empty());
    EXPECT_EQ(pixels[3 * 16 + 2], 0xFF00FF00u);

    ++source.generation;
    painter.Paint(w, canvas, source);
    EXPECT_EQ(source.asked, 2);
    ASSERT_EQ(painter.damage().size(), 1);
    EXPECT_EQ(*painter.damage().begin(), ui::Area::At(0, 0, 16, 8));
    EXPECT_EQ(pixels[3 * 16 + 2], 0xFF0000FFu);
    EXPECT_EQ(pixels[4 * 16 + 5], 0xFF0000FFu);
}

}  // namespace
