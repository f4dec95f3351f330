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
    const std::string n(name);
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
    for (const char* set : {"p", "s"}) {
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
