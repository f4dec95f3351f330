// The client picture painted only where something changed is the very picture painted
// afresh, frame after frame of real play; and a frame that changes nothing paints nothing.

#include <gtest/gtest.h>

#include <QImage>
#include <random>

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

}  // namespace
