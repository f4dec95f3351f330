// The pictures in assets/ against the catalogue: every name there, at its size and kind,
// masks that are one bit, subjects inside the part their sprite shows, ants facing their
// numbers, and ground tiles that repeat without a seam.

#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QString>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "sotilas/pictures.h"
#include "tests/core/built_level.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

QString ResourcePath(std::string_view name) {
    return QString(":/assets/%1.png").arg(QString::fromUtf8(name.data(), name.size()));
}

// The game reads its pictures from the resources embedded in the shell; a tree without
// them yet is read from the source directory, so the pictures are still held to the list.
QImage Load(std::string_view name) {
    QImage img(ResourcePath(name));
    if (img.isNull()) {
        img.load(QString(TASSIK_SOURCE_DIR "/assets/%1.png")
                     .arg(QString::fromUtf8(name.data(), name.size())));
    }
    return img;
}

// The part of a masked picture that its sprite shows; everything else must be transparent.
QSize SubjectBox(std::string_view name) {
    static const std::map<std::string, QSize> boxes = {
        {"hahmo_death", {15, 15}}, {"ant01", {15, 15}},  {"ant19", {15, 15}}, {"ant31", {15, 15}},
        {"ant43", {15, 15}},       {"pullo1", {6, 6}},   {"soker", {10, 9}},  {"bee1", {29, 21}},
        {"Image1", {25, 25}},      {"Image2", {11, 24}},
    };
    // The second set of the player's pictures keeps the boxes of the first.
    std::string n(name);
    if (n.starts_with("clear/")) n.erase(0, 6);
    if (auto it = boxes.find(n); it != boxes.end()) return it->second;
    if (n.size() >= 2 && (n[0] == 'p' || n[0] == 's') &&
        std::isdigit(static_cast<unsigned char>(n[1]))) {
        return {19, 19};
    }
    return {32, 32};
}

TEST(Assets, EveryPictureHasItsSizeKindAndMask) {
    for (const ui::Picture& p : sotilas::AllPictures()) {
        SCOPED_TRACE(std::string(p.name));
        const QImage raw = Load(p.name);
        ASSERT_FALSE(raw.isNull()) << "no picture";
        EXPECT_EQ(raw.width(), p.width);
        EXPECT_EQ(raw.height(), p.height);
        const QImage img = raw.convertToFormat(QImage::Format_ARGB32);
        std::set<QRgb> colours;
        if (p.kind == ui::Picture::Kind::Opaque) {
            int see_through = 0;
            for (int y = 0; y < img.height(); ++y) {
                for (int x = 0; x < img.width(); ++x) {
                    if (qAlpha(img.pixel(x, y)) != 255) ++see_through;
                    colours.insert(img.pixel(x, y));
                }
            }
            EXPECT_EQ(see_through, 0);
            EXPECT_LE(colours.size(), 256u);
            continue;
        }
        ASSERT_TRUE(raw.hasAlphaChannel());
        const QSize box = SubjectBox(p.name);
        int soft = 0, clear = 0, solid = 0, outside = 0;
        for (int y = 0; y < img.height(); ++y) {
            for (int x = 0; x < img.width(); ++x) {
                const int a = qAlpha(img.pixel(x, y));
                if (a != 0 && a != 255) ++soft;
                if (a == 0) ++clear;
                if (a == 255) {
                    ++solid;
                    colours.insert(img.pixel(x, y));
                    if (x >= box.width() || y >= box.height()) ++outside;
                }
            }
        }
        EXPECT_EQ(soft, 0) << "alpha must be 0 or 255";
        EXPECT_GT(clear, 0);
        EXPECT_GT(solid, 0) << "nothing painted";
        EXPECT_EQ(outside, 0) << "painted outside " << box.width() << "x" << box.height();
        EXPECT_LE(colours.size(), 16u) << "masked pictures have sixteen colours";
    }
}

TEST(Assets, EveryPictureIsEmbedded) {
    for (const ui::Picture& p : sotilas::AllPictures()) {
        EXPECT_TRUE(QFile::exists(ResourcePath(p.name))) << p.name;
    }
}

// Which way an ant faces, from its shape alone: the long axis of its solid body (legs and
// antennae are thin and drop out), pointing to the end that lies farther from the body's
// centre of mass. The head does, the gaster is heavy and close.
double FacingDegrees(const QImage& img) {
    auto solid = [&](int x, int y) {
        return x >= 0 && y >= 0 && x < 19 && y < 19 && qAlpha(img.pixel(x, y)) == 255;
    };
    std::vector<std::pair<double, double>> core;
    for (int y = 0; y < 19; ++y) {
        for (int x = 0; x < 19; ++x) {
            if (solid(x, y) && solid(x - 1, y) && solid(x + 1, y) && solid(x, y - 1) &&
                solid(x, y + 1)) {
                core.push_back({x + 0.5, y + 0.5});
            }
        }
    }
    if (core.size() < 10) return NAN;
    double mx = 0, my = 0;
    for (auto [x, y] : core) {
        mx += x;
        my += y;
    }
    mx /= core.size();
    my /= core.size();
    double sxx = 0, syy = 0, sxy = 0;
    for (auto [x, y] : core) {
        sxx += (x - mx) * (x - mx);
        syy += (y - my) * (y - my);
        sxy += (x - mx) * (y - my);
    }
    const double a = 0.5 * std::atan2(2 * sxy, sxx - syy);
    double ax = std::cos(a), ay = std::sin(a), m3 = 0;
    for (auto [x, y] : core) {
        const double t = (x - mx) * ax + (y - my) * ay;
        m3 += t * t * t;
    }
    if (m3 < 0) {
        ax = -ax;
        ay = -ay;
    }
    // counter-clockwise from north, as the pictures are numbered (screen y grows down)
    return std::atan2(-ax, -ay) * 180 / kPi;
}

TEST(Assets, AntsFaceTheDirectionOfTheirNumber) {
    for (const char* set : {"p", "s", "clear/p"}) {
        for (int k = 1; k <= 16; ++k) {
            const std::string name = set + std::to_string(k);
            SCOPED_TRACE(name);
            const QImage img = Load(name).convertToFormat(QImage::Format_ARGB32);
            ASSERT_FALSE(img.isNull());
            const double facing = FacingDegrees(img);
            ASSERT_FALSE(std::isnan(facing)) << "no solid body";
            const double error = std::remainder(facing - (k - 1) * 22.5, 360.0);
            // nearer to its own direction than to either neighbour
            EXPECT_LT(std::abs(error), 11.25) << "faces " << facing << " degrees";
        }
    }
}

// The step between column x and column x + 1 (wrapping), each taken as the mean colour of a
// run of pixels along the edge, so that single grains cancel and a break in the texture's
// larger shapes stands out.
double Step(const QImage& t, bool columns, int i) {
    constexpr int kRun = 8;
    const int w = t.width(), h = t.height();
    const int along = columns ? h : w;
    double sum = 0;
    for (int j = 0; j < along; ++j) {
        double a[3] = {}, b[3] = {};
        for (int d = -kRun; d <= kRun; ++d) {
            const int k = ((j + d) % along + along) % along;
            const QRgb p = columns ? t.pixel(i, k) : t.pixel(k, i);
            const QRgb q = columns ? t.pixel((i + 1) % w, k) : t.pixel(k, (i + 1) % h);
            a[0] += qRed(p), a[1] += qGreen(p), a[2] += qBlue(p);
            b[0] += qRed(q), b[1] += qGreen(q), b[2] += qBlue(q);
        }
        for (int c = 0; c < 3; ++c)
            sum += std::abs(a[c] - b[c]) / (2 * kRun + 1);
    }
    return sum / along;
}

// The step across the edge `last`/0 against the usual step inside the picture, taken where
// the pattern repeats (every `period` pixels: grout and mortar lines make steps of their
// own) and no more than half as big again.
void ExpectNoSeam(const QImage& t, bool columns, int period, const char* what) {
    const int n = columns ? t.width() : t.height();
    std::vector<double> inside;
    for (int i = period - 1; i < n - 1; i += period)
        inside.push_back(Step(t, columns, i));
    std::sort(inside.begin(), inside.end());
    const double usual = inside[inside.size() / 2];
    const double edge = Step(t, columns, n - 1);
    EXPECT_LE(edge, 1.5 * usual) << what << (columns ? ": left/right" : ": top/bottom")
                                 << " edge, usual step " << usual;
}

TEST(Assets, GroundTilesRepeatWithoutASeam) {
    struct Case {
        const char* name;
        int period;  // of the pattern, in both directions (1: noise without a pattern)
    };
    const Case cases[] = {{"maa1", 1}, {"maa2", 1}, {"maa3", 1}, {"maa4", 32}, {"maa5", 16}};
    for (const Case& c : cases) {
        const QImage t = Load(c.name).convertToFormat(QImage::Format_RGB32);
        ASSERT_EQ(t.size(), QSize(128, 128)) << c.name;
        ExpectNoSeam(t, true, c.period, c.name);
        ExpectNoSeam(t, false, c.period, c.name);
    }
}

// A ground tile fills the field twelve times over, so anything in it that stands out on its
// own (a bright speck, a flower) repeats every 128 pixels and draws the tile's grid across
// the field. How far a pixel stands out: its grey level against the mean of the 9x9 around
// it. The very strongest pixels may not stand out much further than the texture's own
// strongest grains (the top thousandth) do.
TEST(Assets, GroundTilesHaveNoSpeckThatShowsTheirPeriod) {
    for (const char* name : {"maa1", "maa2", "maa3", "maa4", "maa5"}) {
        SCOPED_TRACE(name);
        const QImage t = Load(name).convertToFormat(QImage::Format_RGB32);
        ASSERT_EQ(t.size(), QSize(128, 128));
        constexpr int n = 128, r = 4;
        std::vector<double> out;
        int worst_x = 0, worst_y = 0;
        double worst = 0;
        for (int y = 0; y < n; ++y) {
            for (int x = 0; x < n; ++x) {
                double sum = 0;
                for (int k = -r; k <= r; ++k) {
                    for (int j = -r; j <= r; ++j)
                        sum += qGray(t.pixel((x + j + n) % n, (y + k + n) % n));
                }
                const double d = std::abs(qGray(t.pixel(x, y)) - sum / ((2 * r + 1) * (2 * r + 1)));
                out.push_back(d);
                if (d > worst) {
                    worst = d;
                    worst_x = x;
                    worst_y = y;
                }
            }
        }
        std::sort(out.begin(), out.end());
        const double grains = out[out.size() * 999 / 1000];
        EXPECT_LE(worst, grains + 30) << "a speck at " << worst_x << "," << worst_y;
    }
}

// One hole picture serves several holes of a level, painted on the ground at one of them:
// the ground beneath every one of them must be the same, or a square of other ground frames
// the picture at the others.
TEST(Assets, HolesSharingAPictureLieOnTheSameGround) {
    // The levels whose ground is one tile all over, and the picture that serves several of
    // their holes; where the holes lie is the level builder's say. (The bathroom tiles and
    // the bricks are patterns the holes' places do not fit anyway.)
    struct Case {
        int level;
        const char* hole;
    };
    for (const Case& c : {Case{3, "kolo7"}, Case{2, "kolo01"}}) {
        SCOPED_TRACE(c.hole);
        const testing_support::BuiltLevel level = testing_support::Built(c.level);
        std::vector<QPoint> places;
        for (int h = 1; h <= 4; ++h) {
            if (level.holes[h].picture == c.hole)
                places.emplace_back(level.holes[h].left, level.holes[h].top);
        }
        ASSERT_GE(places.size(), 2u);
        for (int k = 2; k <= 12; ++k)
            ASSERT_EQ(level.tiles[k], level.tiles[1]) << "ground" << k;
        const QImage tile = Load(level.tiles[1]).convertToFormat(QImage::Format_RGB32);
        ASSERT_EQ(tile.size(), QSize(128, 128));
        auto under = [&](QPoint at, int x, int y) {
            return tile.pixel((at.x() + x) % 128, (at.y() + y) % 128);
        };
        for (QPoint here : places) {
            int differ = 0;
            for (int y = 0; y < 25; ++y) {
                for (int x = 0; x < 25; ++x)
                    differ += under(here, x, y) != under(places.front(), x, y);
            }
            // the odd pixel where two holes' grounds touch may differ, no more
            EXPECT_LE(differ, 2) << "at " << here.x() << "," << here.y();
        }
    }
}

// A special tile lies among plain ones: along every edge it shares with them it is the
// plain tile itself, so the seam between them is the plain tile's own (seamless) wrap.
TEST(Assets, SpecialTilesMeetTheirGroundSeamlessly) {
    enum Edge { Left = 1, Right = 2, Top = 4, Bottom = 8 };
    struct Case {
        const char* special;
        const char* plain;
        int edges;
    };
    const Case cases[] = {
        {"maa02", "maa2", Left | Right | Top | Bottom},      // grass with the sand patch
        {"maa03", "maa2", Right | Bottom},                   // stream across the top-left corner
        {"maa04", "maa4", Left | Right | Top | Bottom},      // drain
        {"ground004", "maa4", Left | Right | Top | Bottom},  // slime puddle
        {"lamppu2", "maa5", Left | Right},                   // lamp fitting, the lamp below it
        {"lamppu1", "maa5", Left | Right | Bottom},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.special);
        const QImage s = Load(c.special).convertToFormat(QImage::Format_RGB32);
        const QImage p = Load(c.plain).convertToFormat(QImage::Format_RGB32);
        ASSERT_EQ(s.size(), p.size());
        int differ[4] = {};
        for (int i = 0; i < 128; ++i) {
            differ[0] += s.pixel(0, i) != p.pixel(0, i);
            differ[1] += s.pixel(127, i) != p.pixel(127, i);
            differ[2] += s.pixel(i, 0) != p.pixel(i, 0);
            differ[3] += s.pixel(i, 127) != p.pixel(i, 127);
        }
        const char* names[] = {"left", "right", "top", "bottom"};
        for (int e = 0; e < 4; ++e) {
            if (c.edges & (1 << e)) {
                EXPECT_EQ(differ[e], 0) << names[e] << " edge";
            }
        }
    }
    // the two halves of the lamp, one above the other, meet like the brick rows inside do
    const QImage top = Load("lamppu2").convertToFormat(QImage::Format_RGB32);
    const QImage bottom = Load("lamppu1").convertToFormat(QImage::Format_RGB32);
    QImage lamp(128, 256, QImage::Format_RGB32);
    for (int y = 0; y < 256; ++y) {
        for (int x = 0; x < 128; ++x)
            lamp.setPixel(x, y, (y < 128 ? top : bottom).pixel(x, y % 128));
    }
    std::vector<double> rows;
    for (int y = 15; y < 255; y += 16) {
        if (y != 127) rows.push_back(Step(lamp, false, y));
    }
    std::sort(rows.begin(), rows.end());
    EXPECT_LE(Step(lamp, false, 127), 1.5 * rows[rows.size() / 2]);
}

// Which pixels of an opaque picture differ from the plain tile it lies on; `at` is the
// picture's top-left corner in tile coordinates.
std::vector<std::vector<bool>> OffTheGround(const QImage& pic, const QImage& tile, QPoint at) {
    std::vector<std::vector<bool>> off(static_cast<size_t>(pic.height()),
                                       std::vector<bool>(static_cast<size_t>(pic.width())));
    for (int y = 0; y < pic.height(); ++y) {
        for (int x = 0; x < pic.width(); ++x) {
            off[y][x] = pic.pixel(x, y) != tile.pixel((at.x() + x) % 128, (at.y() + y) % 128);
        }
    }
    return off;
}

// The bottle of level 4 lies beyond the field's edges: each piece shows its shoulder coming
// in across one edge and its neck narrowing toward the middle of the floor, and everywhere
// else along its rectangle it is the tiles themselves, so no edge of the picture shows.
TEST(Assets, BottlePiecesComeInFromTheirEdgeNeckFirstIntoTheRoom) {
    enum Edge { Top, Bottom, Right };
    struct Case {
        const char* name;
        QPoint at;  // in the bathroom tile beneath it
        Edge from;
    };
    const Case cases[] = {
        {"pullo", {0, 0}, Top},       // hangs in from the top, neck down
        {"pullo2", {0, 64}, Bottom},  // rises from the bottom, neck up
        {"pullo3", {64, 0}, Right},   // reaches in from the right, neck left
    };
    const QImage tile = Load("maa4").convertToFormat(QImage::Format_RGB32);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QImage pic = Load(c.name).convertToFormat(QImage::Format_RGB32);
        ASSERT_FALSE(pic.isNull());
        const auto off = OffTheGround(pic, tile, c.at);
        const int w = pic.width(), h = pic.height();
        // length runs from the edge it comes in at toward its neck, across runs along that edge
        const bool across_x = c.from != Right;
        const int length = across_x ? h : w, across = across_x ? w : h;
        auto at = [&](int along, int a) {
            const int d = c.from == Top ? along : length - 1 - along;
            return across_x ? off[d][a] : off[a][d];
        };
        auto span = [&](int along, int* first, int* last) {
            int n = 0;
            *first = across;
            *last = -1;
            for (int a = 0; a < across; ++a) {
                if (!at(along, a)) continue;
                ++n;
                *first = std::min(*first, a);
                *last = std::max(*last, a);
            }
            return n;
        };
        int first = 0, last = 0;
        EXPECT_GT(span(0, &first, &last), across / 2) << "the shoulder fills its edge";
        EXPECT_EQ(span(length - 1, &first, &last), 0) << "the neck ends inside the picture";
        int sides = 0;
        for (int along = 0; along < length; ++along)
            sides += at(along, 0) + at(along, across - 1);
        EXPECT_EQ(sides, 0) << "the side edges are the tiles";
        // near its far end only the neck is left: narrow and in the middle
        const int neck = span(length - 12, &first, &last);
        EXPECT_GT(neck, 0);
        EXPECT_LT(neck, across / 3);
        EXPECT_NEAR((first + last) / 2.0, across / 2.0, across / 10.0);
    }
}

// The poison cloud is gas: a colour of its own that nothing else the game shows has, a core
// lighter than its rim, and a rim that thins out into scattered pixels instead of a line.
TEST(Assets, PoisonCloudsAreThinningGasOfTheirOwnColour) {
    std::set<QRgb> gas;
    for (int k = 1; k <= 9; ++k) {
        const std::string name = "tox" + std::to_string(k);
        SCOPED_TRACE(name);
        const QImage img = Load(name).convertToFormat(QImage::Format_ARGB32);
        ASSERT_FALSE(img.isNull());
        auto set = [&](int x, int y) {
            return x >= 0 && y >= 0 && x < 32 && y < 32 && qAlpha(img.pixel(x, y)) == 255;
        };
        double mx = 0, my = 0;
        std::vector<QPoint> pixels;
        for (int y = 0; y < 32; ++y) {
            for (int x = 0; x < 32; ++x) {
                if (!set(x, y)) continue;
                gas.insert(img.pixel(x, y));
                pixels.push_back({x, y});
                mx += x;
                my += y;
            }
        }
        ASSERT_FALSE(pixels.empty());
        if (k < 4) continue;  // the first puffs are too small to have a core and a rim
        mx /= pixels.size();
        my /= pixels.size();
        double core = 0, rim = 0;
        int ncore = 0, nrim = 0, ragged = 0;
        for (QPoint p : pixels) {
            const int open = !set(p.x() - 1, p.y()) + !set(p.x() + 1, p.y()) +
                             !set(p.x(), p.y() - 1) + !set(p.x(), p.y() + 1);
            const double l = qGray(img.pixel(p));
            if (open >= 2) ++ragged;
            if (open > 0) {
                rim += l;
                ++nrim;
            } else if (std::hypot(p.x() - mx, p.y() - my) < 4) {
                core += l;
                ++ncore;
            }
        }
        ASSERT_GT(ncore, 0);
        EXPECT_GT(core / ncore, rim / nrim + 30) << "the core is lighter than the rim";
        // a hard outline leaves hardly any pixel open on two sides; a thinning edge many
        EXPECT_GT(ragged, static_cast<int>(pixels.size()) / 10) << "the edge is a line";
    }
    for (const ui::Picture& p : sotilas::AllPictures()) {
        const std::string name(p.name);
        if (name.rfind("tox", 0) == 0) continue;
        const QImage img = Load(name).convertToFormat(QImage::Format_ARGB32);
        int shared = 0;
        for (int y = 0; y < img.height(); ++y) {
            for (int x = 0; x < img.width(); ++x) {
                const QRgb c = img.pixel(x, y);
                if (qAlpha(c) == 255 && gas.count(c)) ++shared;
            }
        }
        EXPECT_EQ(shared, 0) << name << " has the gas's colours";
    }
}

// The acid drop is tiny and flies over every ground of the game: some pixel of it must stand
// well apart from the ground's usual grey.
TEST(Assets, AcidDropStandsOutFromEveryGround) {
    const QImage drop = Load("luoti").convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(drop.isNull());
    for (const char* ground :
         {"maa1", "maa2", "maa3", "maa4", "maa5", "maa02", "maa03", "maa04", "ground004"}) {
        const QImage t = Load(ground).convertToFormat(QImage::Format_RGB32);
        ASSERT_FALSE(t.isNull()) << ground;
        double mean = 0;
        for (int y = 0; y < t.height(); ++y) {
            for (int x = 0; x < t.width(); ++x)
                mean += qGray(t.pixel(x, y));
        }
        mean /= t.width() * t.height();
        double apart = 0;
        for (int y = 0; y < drop.height(); ++y) {
            for (int x = 0; x < drop.width(); ++x)
                apart = std::max(apart, std::abs(qGray(drop.pixel(x, y)) - mean));
        }
        EXPECT_GE(apart, 80) << "lost on " << ground;
    }
}

TEST(Assets, DesktopIconsComeInEverySize) {
    for (int size : {16, 32, 48, 64, 128, 256}) {
        SCOPED_TRACE(size);
        QImage icon(QString(":/assets/icons/tassik-%1.png").arg(size));
        if (icon.isNull())
            icon.load(QString(TASSIK_SOURCE_DIR "/assets/icons/tassik-%1.png").arg(size));
        ASSERT_FALSE(icon.isNull());
        EXPECT_EQ(icon.size(), QSize(size, size));
        EXPECT_TRUE(icon.hasAlphaChannel());
        EXPECT_EQ(qAlpha(icon.pixel(0, 0)), 0) << "rounded corners are transparent";
        EXPECT_EQ(qAlpha(icon.pixel(size / 2, size / 2)), 255);
    }
}

}  // namespace
