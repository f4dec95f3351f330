// Options > Clear Colours held against the frames the real game paints: the player's ant of the
// second set, and the health bar the option gives, stand apart from every level's ground and
// from the enemies for normal vision and for each kind of dichromacy; and the option off
// paints exactly what a game without it paints.

#include <gtest/gtest.h>

#include <QImage>
#include <QRect>

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <string>
#include <vector>

#include "hosti/kills.h"
#include "tests/core/program_fixture.h"
#include "tests/gui/colour_vision.h"
#include "ui/qt/render.h"
#include "ui/vkeys.h"

namespace {

using colour_vision::DeltaE;
using colour_vision::kVisions;
using colour_vision::NameOf;
using colour_vision::SeenMedian;
using colour_vision::Vision;
using testing_support::Program;

ui::MenuItem hosti::TForce::*const kLevelItem[] = {
    &hosti::TForce::Level11, &hosti::TForce::Level21, &hosti::TForce::Level31,
    &hosti::TForce::Level41, &hosti::TForce::Level51,
};

std::vector<QRgb> Pixels(const QImage& img) {
    std::vector<QRgb> out;
    const QImage argb = img.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < argb.height(); ++y) {
        for (int x = 0; x < argb.width(); ++x) {
            if (qAlpha(argb.pixel(x, y)) == 255) out.push_back(argb.pixel(x, y));
        }
    }
    return out;
}

// The ground an ant walks on: level n's tiles and holes as the game paints them, nothing else.
std::vector<QRgb> GroundPixels(int n) {
    Program p;
    p.Click(p.f().*kLevelItem[n - 1]);
    hosti::TForce& f = p.f();
    for (ui::Element* e : f.elements)
        e->Visible = false;
    for (auto& s : f.ground)
        s.Visible = true;
    for (auto& s : f.kolo)
        s.Visible = true;
    ui::qt::Renderer renderer;
    return Pixels(renderer.Render(f));
}

// An ant over all sixteen of its direction pictures.
std::vector<QRgb> AntPixels(const std::string& set) {
    std::vector<QRgb> out;
    for (int k = 1; k <= 16; ++k) {
        const QImage img(QString::fromStdString(":/assets/" + set + std::to_string(k) + ".png"));
        EXPECT_FALSE(img.isNull()) << set << k;
        const std::vector<QRgb> px = Pixels(img);
        out.insert(out.end(), px.begin(), px.end());
    }
    return out;
}

// The health bar's colour with Clear Colours on, as the game sets it.
QRgb ClearBar() {
    Program p;
    p.Click(p.f().ClearColours1);
    const ui::Color c = p.f().kesto.fill;
    return qRgb(c.r, c.g, c.b);
}

bool Verbose() {
    return qEnvironmentVariableIsSet("TASSIK_CLEAR_FIGURES");
}

// The second set's median, and the bar's colour, keep ΔE 40 (CIE76) from each level's ground
// and from the enemies, for every kind of vision. With TASSIK_CLEAR_FIGURES set the table is
// printed for both sets.
TEST(ClearColours, ThePlayerAndTheBarStandApartForEveryKindOfVision) {
    constexpr double kApart = 40;
    std::vector<std::vector<QRgb>> grounds;
    for (int n = 1; n <= 5; ++n)
        grounds.push_back(GroundPixels(n));
    const std::vector<QRgb> clear = AntPixels("clear/p"), red = AntPixels("p"),
                            brown = AntPixels("s");
    const std::vector<QRgb> bar{ClearBar()};
    ASSERT_FALSE(clear.empty());
    for (Vision v : kVisions) {
        const QRgb enemies = SeenMedian(brown, v);
        // The bar lies under the status display, far from any enemy; the design's ant is only
        // measured, for the table.
        struct Subject {
            const char* what;
            const std::vector<QRgb>* pixels;
            bool fromGrounds, fromEnemies;
        };
        for (const Subject& s :
             {Subject{"clear ant", &clear, true, true}, Subject{"clear bar", &bar, true, false},
              Subject{"design ant", &red, false, false}}) {
            const QRgb seen = SeenMedian(*s.pixels, v);
            std::string row;
            for (int n = 1; n <= 5; ++n) {
                const double d = DeltaE(seen, SeenMedian(grounds[n - 1], v));
                if (s.fromGrounds) {
                    EXPECT_GE(d, kApart) << s.what << ", " << NameOf(v) << ", level " << n;
                }
                char cell[16];
                std::snprintf(cell, sizeof cell, " %6.1f", d);
                row += cell;
            }
            const double e = DeltaE(seen, enemies);
            if (s.fromEnemies) {
                EXPECT_GE(e, kApart) << s.what << ", " << NameOf(v) << ", the enemies";
            }
            if (Verbose())
                std::printf("%-13s %-10s #%06x  grounds%s  enemies %6.1f\n", NameOf(v), s.what,
                            seen & 0xffffffu, row.c_str(), e);
        }
    }
}

// A game that had the option on and off again paints, frame for frame, what a game that never
// had it paints; with it on only the player's ant, its icon and the health bar differ.
TEST(ClearColours, OffPaintsTheDesignsPicturesAndOnChangesOnlyThePlayersOwn) {
    Program plain, toggled, on;
    on.Click(on.f().ClearColours1);
    for (Program* p : {&plain, &toggled, &on}) {
        p->Click(p->f().Level31);
        p->Frames(30);
        p->KeyDown(ui::VK_LEFT);
        p->Tick(p->f().sotilas_vasen);
        p->Tick(p->f().sotilas_vasen);
        p->KeyUp(ui::VK_LEFT);
        p->Frames(20);
    }
    toggled.Click(toggled.f().ClearColours1);
    toggled.Click(toggled.f().ClearColours1);
    ui::qt::Renderer renderer;
    const auto compare = [&](const char* when) {
        SCOPED_TRACE(when);
        const QImage a = renderer.Render(plain.f()), b = renderer.Render(toggled.f()),
                     c = renderer.Render(on.f());
        EXPECT_TRUE(a == b);
        const hosti::TForce& f = on.f();
        struct Own {
            const char* what;
            QRect where;
            int differ = 0;
        };
        // A pixel counts for the first that covers it: the icon's box reaches down to the bar.
        Own own[] = {
            {"the ant", {f.mies.Left, f.mies.Top, f.mies.Width, f.mies.Height}},
            {"the bar", QRect(f.Shape1.Left, f.Shape1.Top, f.Shape1.Width, f.Shape1.Height)
                            .united({f.kesto.Left, f.kesto.Top, f.kesto.Width, f.kesto.Height})},
            {"the icon", {f.Image1.Left, f.Image1.Top, f.Image1.Width, f.Image1.Height}}};
        for (int y = 0; y < a.height(); ++y) {
            for (int x = 0; x < a.width(); ++x) {
                if (a.pixel(x, y) == c.pixel(x, y)) continue;
                Own* o = std::find_if(std::begin(own), std::end(own),
                                      [&](const Own& o) { return o.where.contains(x, y); });
                ASSERT_NE(o, std::end(own)) << "pixel " << x << "," << y;
                ++o->differ;
            }
        }
        for (const Own& o : own)
            EXPECT_GT(o.differ, 10) << o.what << " looks the same";
    };
    compare("playing");
    for (Program* p : {&plain, &toggled, &on})
        hosti::KillPlayer(p->g());
    compare("dead");
}

}  // namespace
