// What the player must read and find, held against the frames the real game paints: every
// text of the playfield stands apart from the ground and scenery beneath it, the ants and the
// acid drop from the ground they move over, the enemies from the scorpion they cross. A
// picture may change in any way that keeps these true.

#include <gtest/gtest.h>

#include <QImage>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "hosti/kills.h"
#include "hosti/text.h"
#include "tests/core/program_fixture.h"
#include "tests/gui/colour_vision.h"
#include "ui/qt/render.h"

namespace {

using colour_vision::DeltaE;
using colour_vision::Lab;
using colour_vision::Linear;
using colour_vision::Median;
using colour_vision::ToLab;
using testing_support::Program;

// --- colour ---------------------------------------------------------------------------------

// Relative luminance, as the contrast ratio of the web's accessibility guidelines takes it.
double Luminance(QRgb c) {
    return 0.2126 * Linear(qRed(c)) + 0.7152 * Linear(qGreen(c)) + 0.0722 * Linear(qBlue(c));
}

double Contrast(double a, double b) {
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

double Percentile(std::vector<double> v, double p) {
    std::sort(v.begin(), v.end());
    return v[static_cast<size_t>(std::lround(p * (v.size() - 1)))];
}

// --- the scenes -----------------------------------------------------------------------------

ui::MenuItem hosti::TForce::*const kLevelItem[] = {
    &hosti::TForce::Level11, &hosti::TForce::Level21, &hosti::TForce::Level31,
    &hosti::TForce::Level41, &hosti::TForce::Level51,
};

enum class End { Death, Win };

// Level n laid out and ended the way play ends it, its texts on screen: a death with kills
// behind it, or the win over the level's last enemy.
void EndLevel(Program& p, int n, End end, bool finnish) {
    p.Click(finnish ? p.f().Finnish1 : p.f().English1);
    p.Click(p.f().*kLevelItem[n - 1]);
    hosti::GameState& gs = p.gs();
    p.clock.Advance(87'000);  // a two-digit time and, on a win, some rank
    if (end == End::Death) {
        p.Frames(45);  // a few enemies out on the field
        gs.kills = static_cast<std::int16_t>(gs.enemies_total - 3);
        hosti::FormatCaption(p.f().ammutut.Caption, "x %d", gs.kills);
        hosti::KillPlayer(p.g());
    } else {
        gs.kills = static_cast<std::int16_t>(gs.enemies_total - 1);
        gs.enemies_spawned = static_cast<std::int16_t>(gs.enemies_total);
        for (int k = 1; k <= sotilas::kEnemySlots; ++k)
            gs.enemy_dead[k] = k != 1;
        hosti::KillEnemy(p.g(), p.PlaceEnemy(1, 300, 200));
    }
}

// Everything that is neither ground nor scenery: creatures, markers, clouds, the status
// display and every text.
void HideAllButTheGround(hosti::TForce& f) {
    for (ui::Sprite* s :
         {&f.mies, &f.luoti, &f.koppis, &f.bee1, &f.sokeri, &f.Image1, &f.Image2, &f.alkukuv})
        s->Visible = false;
    for (auto& s : f.enemy)
        s.Visible = false;
    for (auto& s : f.ant)
        s.Visible = false;
    for (auto& s : f.pullo)
        s.Visible = false;
    for (auto& s : f.toxic)
        s.Visible = false;
    f.Shape1.Visible = false;
    f.kesto.Visible = false;
    for (ui::Label* l : {&f.ammutut, &f.pullot, &f.arvo_nimi, &f.etene, &f.gameover, &f.voitetut,
                         &f.peli_aika, &f.ylennys, &f.nimi, &f.l_nimi, &f.loading1})
        l->Visible = false;
}

struct TextOnGround {
    std::string what;
    bool thin;         // a line of the 13-pixel system font over the field: a prompt
    double contrast;   // of the text against the median of what lies beneath its letters
    double brightest;  // against the lightest (dark text: darkest) tenth there
    double details;    // against the lightest (dark text: darkest) hundredth there
    QRect word;        // the word with the lowest of these, for a look at what lies under it
};

// Every text the scene shows, each measured on its own over the ground and scenery beneath
// the rectangle its letters cover.
std::vector<TextOnGround> MeasureTexts(Program& p, const std::string& scene) {
    hosti::TForce& f = p.f();
    ui::qt::Renderer renderer;
    struct Shown {
        const char* name;
        ui::Label* label;
        bool thin;
    };
    std::vector<Shown> texts;
    for (const Shown& t : std::initializer_list<Shown>{{"ammutut", &f.ammutut, false},
                                                       {"pullot", &f.pullot, false},
                                                       {"arvo_nimi", &f.arvo_nimi, false},
                                                       {"etene", &f.etene, true},
                                                       {"gameover", &f.gameover, true},
                                                       {"voitetut", &f.voitetut, false},
                                                       {"peli_aika", &f.peli_aika, false},
                                                       {"ylennys", &f.ylennys, false}}) {
        if (t.label->Visible && !t.label->Caption.empty()) texts.push_back(t);
    }
    // the rank shows any of its names: the widest one
    f.arvo_nimi.Caption = "warrant officer";
    HideAllButTheGround(f);
    const QImage under = renderer.Render(f).convertToFormat(QImage::Format_RGB32);
    std::vector<TextOnGround> out;
    for (const Shown& t : texts) {
        t.label->Visible = true;
        const QImage with = renderer.Render(f).convertToFormat(QImage::Format_RGB32);
        t.label->Visible = false;
        QRect letters;
        for (int y = 0; y < 384; ++y) {
            for (int x = 0; x < 512; ++x) {
                if (with.pixel(x, y) != under.pixel(x, y)) letters |= QRect(x, y, 1, 1);
            }
        }
        if (letters.isEmpty()) continue;
        // each word on its own, so a short word over a light patch is not outvoted by the
        // rest of its line: words are runs of columns with letters, three empty columns apart
        std::vector<std::pair<int, int>> words;
        int blank = 99;
        for (int x = letters.left(); x <= letters.right(); ++x) {
            bool ink = false;
            for (int y = letters.top(); y <= letters.bottom() && !ink; ++y)
                ink = with.pixel(x, y) != under.pixel(x, y);
            if (!ink) {
                ++blank;
                continue;
            }
            if (blank >= 3) words.push_back({x, x});
            words.back().second = x;
            blank = 0;
        }
        const ui::Color c = t.label->font.color;
        const double text = Luminance(qRgb(c.r, c.g, c.b));
        const bool light = text > 0.5;
        TextOnGround worst{scene + " " + t.name, t.thin, 99, 99, 99, {}};
        for (auto [left, right] : words) {
            std::vector<double> beneath;
            for (int y = letters.top(); y <= letters.bottom(); ++y) {
                for (int x = left; x <= right; ++x)
                    beneath.push_back(Luminance(under.pixel(x, y)));
            }
            const double median = Percentile(beneath, 0.5);
            const double tenth = Percentile(beneath, light ? 0.9 : 0.1);
            const double extreme = Percentile(beneath, light ? 0.99 : 0.01);
            const double lowest =
                std::min({Contrast(text, median), Contrast(text, tenth), Contrast(text, extreme)});
            if (worst.word.isEmpty() ||
                lowest < std::min({worst.contrast, worst.brightest, worst.details}))
                worst.word = QRect(QPoint(left, letters.top()), QPoint(right, letters.bottom()));
            worst.contrast = std::min(worst.contrast, Contrast(text, median));
            worst.brightest = std::min(worst.brightest, Contrast(text, tenth));
            worst.details = std::min(worst.details, Contrast(text, extreme));
        }
        out.push_back(worst);
    }
    return out;
}

// The ground an ant walks on: the tiles and holes of level n, without the scenery.
std::vector<QRgb> GroundPixels(int n) {
    Program p;
    p.Click(p.f().*kLevelItem[n - 1]);
    HideAllButTheGround(p.f());
    for (auto& s : p.f().kuva)
        s.Visible = false;
    ui::qt::Renderer renderer;
    const QImage g = renderer.Render(p.f()).convertToFormat(QImage::Format_RGB32);
    std::vector<QRgb> pixels;
    for (int y = 0; y < 384; ++y) {
        for (int x = 0; x < 512; ++x)
            pixels.push_back(g.pixel(x, y));
    }
    return pixels;
}

QRgb GroundMedian(int n) {
    return Median(GroundPixels(n));
}

// The specks a small thing must not be lost among: the median colour of the lightest tenth
// of level n's ground.
QRgb GroundBrightestTenth(int n) {
    std::vector<QRgb> pixels = GroundPixels(n);
    const auto lighter = [](QRgb a, QRgb b) { return Luminance(a) > Luminance(b); };
    const auto tenth = pixels.begin() + static_cast<std::ptrdiff_t>(pixels.size() / 10);
    std::nth_element(pixels.begin(), tenth, pixels.end(), lighter);
    return Median(std::vector<QRgb>(pixels.begin(), tenth));
}

// The pixels of a picture of the store that its mask keeps, within `box` (all if empty).
std::vector<QRgb> PicturePixels(const char* name, QRect box = {}) {
    const QImage img =
        QImage(QString(":/assets/%1.png").arg(name)).convertToFormat(QImage::Format_ARGB32);
    if (box.isEmpty()) box = img.rect();
    std::vector<QRgb> pixels;
    for (int y = box.top(); y <= box.bottom(); ++y) {
        for (int x = box.left(); x <= box.right(); ++x) {
            if (img.valid(x, y) && qAlpha(img.pixel(x, y)) == 255)
                pixels.push_back(img.pixel(x, y));
        }
    }
    return pixels;
}

// The colour of an ant: the median over the pictures of all its sixteen directions.
QRgb AntMedian(const char* set) {
    std::vector<QRgb> pixels;
    for (int k = 1; k <= 16; ++k) {
        const std::string name = set + std::to_string(k);
        const std::vector<QRgb> more = PicturePixels(name.c_str());
        pixels.insert(pixels.end(), more.begin(), more.end());
    }
    return Median(pixels);
}

bool Verbose() {
    return qEnvironmentVariableIsSet("TASSIK_READABILITY_FIGURES");
}

// The letters are small (13 to 17 pixels), so white letters need 4.5:1 against the middle of
// what lies beneath them, and black letters the same the other way. Nothing there may come
// near the letters' own brightness: a mortar line or a highlight as light as the text breaks
// its letters up, so the lightest hundredth beneath them keeps 2:1, and beneath the thin
// prompt lines, whose strokes are one pixel wide, the lightest tenth keeps 3:1. Each word is
// held to it on its own.
TEST(Readability, EveryTextStandsApartFromWhatLiesBeneathIt) {
    constexpr double kText = 4.5, kThinLine = 3.0, kDetails = 2.0;
    for (int n = 1; n <= 5; ++n) {
        for (End end : {End::Death, End::Win}) {
            for (bool finnish : {false, true}) {
                Program p;
                EndLevel(p, n, end, finnish);
                const std::string scene = "level " + std::to_string(n) +
                                          (end == End::Death ? " death" : " win") +
                                          (finnish ? " fi" : " en");
                if (const QString dir = qEnvironmentVariable("TASSIK_READABILITY_SHOTS");
                    !dir.isEmpty() && !finnish) {
                    // the frame as the player sees it, at 1x and 3x, for a look
                    ui::qt::Renderer renderer;
                    const QImage frame = renderer.Render(p.f());
                    const QString name = QString("%1/level%2-%3")
                                             .arg(dir)
                                             .arg(n)
                                             .arg(end == End::Death ? "death" : "win");
                    frame.save(name + "-1x.png");
                    frame.scaled(frame.size() * 3, Qt::IgnoreAspectRatio, Qt::FastTransformation)
                        .save(name + "-3x.png");
                }
                const auto texts = MeasureTexts(p, scene);
                EXPECT_GE(texts.size(), 6u) << scene;
                for (const TextOnGround& t : texts) {
                    if (Verbose())
                        std::printf(
                            "%-32s text %5.2f:1  tenth %5.2f:1  details %5.2f:1  "
                            "lowest at %d,%d %dx%d%s\n",
                            t.what.c_str(), t.contrast, t.brightest, t.details, t.word.x(),
                            t.word.y(), t.word.width(), t.word.height(), t.thin ? "  (thin)" : "");
                    EXPECT_GE(t.contrast, kText) << t.what;
                    EXPECT_GE(t.details, kDetails) << t.what;
                    if (t.thin) {
                        EXPECT_GE(t.brightest, kThinLine) << t.what;
                    }
                }
            }
        }
    }
}

// The player's ant must be found at a glance on every ground, the enemies too.
TEST(Readability, AntsStandApartFromEveryGround) {
    constexpr double kPlayer = 40, kEnemy = 20;  // CIE76
    const Lab red = ToLab(AntMedian("p")), brown = ToLab(AntMedian("s"));
    if (Verbose())
        std::printf("player ant #%06x  enemy ant #%06x\n", AntMedian("p") & 0xffffffu,
                    AntMedian("s") & 0xffffffu);
    for (int n = 1; n <= 5; ++n) {
        const QRgb ground = GroundMedian(n);
        const Lab g = ToLab(ground);
        const double player = DeltaE(red, g), enemy = DeltaE(brown, g);
        if (Verbose())
            std::printf("level %d ground #%06x  player %5.1f  enemy %5.1f\n", n, ground & 0xffffffu,
                        player, enemy);
        EXPECT_GE(player, kPlayer) << "level " << n;
        EXPECT_GE(enemy, kEnemy) << "level " << n;
    }
}

// The drop is a 2x2 dot flying 20 pixels a frame: it shows only if every pixel of it stands
// well apart even from the lightest specks of each ground.
TEST(Readability, AcidDropStandsOutFromTheLightestOfEveryGround) {
    constexpr double kDrop = 50;  // CIE76
    const std::vector<QRgb> drop = PicturePixels("luoti");
    ASSERT_EQ(drop.size(), 4u);
    for (int n = 1; n <= 5; ++n) {
        const QRgb specks = GroundBrightestTenth(n);
        double nearest = 1e9;
        for (QRgb c : drop)
            nearest = std::min(nearest, DeltaE(ToLab(c), ToLab(specks)));
        if (Verbose())
            std::printf("level %d lightest tenth #%06x  acid drop %5.1f\n", n, specks & 0xffffffu,
                        nearest);
        EXPECT_GE(nearest, kDrop) << "level " << n;
    }
}

// An enemy crossing the scorpion of level 2 must not vanish into its back.
TEST(Readability, EnemiesStandApartFromTheScorpion) {
    constexpr double kEnemy = 20;  // CIE76
    // the middle of the plated back, down from the head shield
    const QRgb back = Median(PicturePixels("scorp1", QRect(64, 96, 17, 44)));
    const double apart = DeltaE(ToLab(back), ToLab(AntMedian("s")));
    if (Verbose()) std::printf("scorpion's back #%06x  enemy %5.1f\n", back & 0xffffffu, apart);
    EXPECT_GE(apart, kEnemy);
}

}  // namespace
