// The masked pictures: ants, the dead, the beetle, the bee, sugar, mine, clouds, icons.

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

#include "art.h"
#include "creature.h"
#include "paint.h"
#include "palette.h"

namespace paint {
namespace {

// A masked picture: `box` pixels at the top left hold the subject, the rest of the
// 32x32 stays transparent.
QImage InBox(const QImage& box) {
    QImage img = NewMasked(32, 32);
    Over(img, box);
    return img;
}

QImage BeetlePicture(int step) {
    QImage img = NewMasked(32, 32);
    Placement at;
    at.pivot = {16, 16};
    at.at = {16, 16};
    PaintPixelCreature(img, Beetle(step), at);
    return img;
}

QImage BeePicture() {
    QImage box = NewMasked(29, 21);
    Placement at;
    at.pivot = {14.5, 10.5};
    at.at = {14.5, 10.5};
    PaintPixelCreature(box, Bee(), at);
    return InBox(box);
}

// The sugar lump: a cube of white sugar seen from above, lit from the top left. Its faces
// stay white even in shade (a cool, bluish white), the grains glint, and its shadow is a
// sparse pattern so it reads soft on every ground.
QImage SugarPicture() {
    QImage box = NewMasked(10, 9);
    const char* rows[] = {
        ".eeeeeee..",  //
        "eWWwWWWWb.",  //
        "eWsWWwWgbd",  //
        "eWWWWWWsb.",  //
        "ewWWgsWWbd",  //
        "eWWWwWWWb.",  //
        "eWsWWWWwbd",  //
        ".ffffffbb.",  //
        "..d.d.d.d.",  //
    };
    for (int y = 0; y < 9; ++y) {
        for (int x = 0; x < 10; ++x) {
            QRgb col = 0;
            switch (rows[y][x]) {
                case 'W':  // the top face
                    col = Tone(Ramp::Grey, 14);
                    break;
                case 'w':  // grains a shade deeper
                    col = Tone(Ramp::Grey, 13);
                    break;
                case 'g':  // a grain catching the sky
                    col = Tone(Ramp::TileBlue, 7);
                    break;
                case 's':  // crystal facets flashing
                    col = Tone(Ramp::Grey, 15);
                    break;
                case 'e':  // the lit edges, just off white, so it holds on pale ground
                    col = Tone(Ramp::Grey, 11);
                    break;
                case 'b':  // the side away from the light
                    col = Tone(Ramp::TileBlue, 5);
                    break;
                case 'f':  // the near side
                    col = Tone(Ramp::Grey, 12);
                    break;
                case 'd':  // shadow
                    col = Tone(Ramp::Grey, 4);
                    break;
                default:
                    break;
            }
            if (col) box.setPixel(x, y, col);
        }
    }
    return InBox(box);
}

// The mine: a tiny yellow spray can with a red nozzle.
QImage MinePicture() {
    QImage box = NewMasked(6, 6);
    const char* rows[] = {
        "..R...",  //
        ".kRRk.",  //
        "kYWYOk",  //
        "kYkkOk",  //
        "kYWYOk",  //
        ".kkkk.",  //
    };
    for (int y = 0; y < 6; ++y) {
        for (int x = 0; x < 6; ++x) {
            QRgb col = 0;
            switch (rows[y][x]) {
                case 'R':
                    col = Tone(Ramp::Red, 4);
                    break;
                case 'k':
                    col = Tone(Ramp::Grey, 1);
                    break;
                case 'Y':
                    col = Tone(Ramp::Yellow, 5);
                    break;
                case 'W':
                    col = Tone(Ramp::Yellow, 7);
                    break;
                case 'O':
                    col = Tone(Ramp::Yellow, 3);
                    break;
                default:
                    break;
            }
            if (col) box.setPixel(x, y, col);
        }
    }
    return InBox(box);
}

// A poison cloud: gas, not a solid. A density field of soft puffs, broken up by noise, with
// no outline: where it is thick the gas is solid and lightest, and toward its edge fewer and
// fewer pixels are set, in an ordered pattern, so it thins out into the ground beneath.
// `radius` is how far the puffs reach from the centre.
QImage CloudPicture(double radius, int puffs, std::uint32_t seed, double flat) {
    static const int kBayer[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
    struct Puff {
        double x, y, r;
    };
    Rng rng(seed);
    std::vector<Puff> field;
    for (int i = 0; i < puffs; ++i) {
        const double a = rng.Uni(0, 6.2831853);
        const double d = (i == 0 ? 0.0 : std::sqrt(rng.Uni(0.05, 1.0))) * radius * 0.7;
        const double r = radius * rng.Uni(0.26, 0.42) * (i == 0 ? 1.3 : 1.0);
        field.push_back({16 + d * std::cos(a), 16 + d * std::sin(a) * flat, r});
    }
    QImage img = NewMasked(32, 32);
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            const double px = x + 0.5, py = y + 0.5;
            double sum = 0;
            for (const Puff& p : field) {
                const double q = std::hypot(px - p.x, py - p.y) / p.r;
                sum += std::exp(-q * q);
            }
            // wisps: the gas is thicker and thinner by turns, not a smooth heap
            const double wisp = Fbm(px, py, 4, 3, seed + 7, 32);
            double d = 1 - std::exp(-1.1 * sum * (0.45 + 1.1 * wisp));
            // and it never reaches the edge of the picture
            d *= std::clamp((15.5 - std::hypot(px - 16, py - 16)) / 1.5, 0.0, 1.0);
            const double order = (kBayer[y & 3][x & 3] + 0.5) / 16.0;
            if (d < 0.12 + 0.62 * order) continue;
            const double swirl = Noise(px, py, 8, seed + 11, 32) - 0.5;
            const double tone = 0.02 + 0.82 * d * d * d + 0.42 * swirl + 0.18 * (order - 0.5);
            img.setPixel(x, y, Shade(Ramp::Gas, tone));
        }
    }
    return img;
}

// The spray can of the status display, 11x24.
QImage SprayCanPicture() {
    QImage box = Supersample(11, 24, 8, [](QPainter& p) {
        p.setPen(Qt::NoPen);
        // body: a cylinder, lit from the left
        const QLinearGradient g =
            Shaded(QLinearGradient(1, 0, 10, 0), {{0.0, QColor(Tone(Ramp::Yellow, 3))},
                                                  {0.3, QColor(Tone(Ramp::Yellow, 7))},
                                                  {0.6, QColor(Tone(Ramp::Yellow, 5))},
                                                  {1.0, QColor(Tone(Ramp::Yellow, 2))}});
        p.setBrush(g);
        p.drawRoundedRect(QRectF(1.5, 7.0, 8.0, 16.5), 1.2, 1.2);
        // shoulder
        const QLinearGradient s =
            Shaded(QLinearGradient(1, 0, 10, 0), {{0.0, QColor(Tone(Ramp::Grey, 7))},
                                                  {0.35, QColor(Tone(Ramp::Grey, 14))},
                                                  {1.0, QColor(Tone(Ramp::Grey, 6))}});
        p.setBrush(s);
        p.drawChord(QRectF(1.5, 3.6, 8.0, 7.0), 0, 180 * 16);
        p.drawRect(QRectF(1.5, 6.8, 8.0, 1.0));
        // nozzle and the spray hole
        p.setBrush(QColor(Tone(Ramp::Red, 3)));
        p.drawRect(QRectF(4.0, 1.0, 3.0, 3.2));
        p.setBrush(QColor(Tone(Ramp::Red, 5)));
        p.drawRect(QRectF(4.0, 1.0, 1.0, 3.2));
        p.setBrush(QColor(Tone(Ramp::Grey, 1)));
        p.drawRect(QRectF(2.2, 1.6, 1.8, 1.0));
        // label: a black band with a red cross over a small bug
        p.setBrush(QColor(Tone(Ramp::Grey, 1)));
        p.drawRect(QRectF(1.5, 11.0, 8.0, 7.0));
        p.setBrush(QColor(Tone(Ramp::Brown, 4)));
        p.drawEllipse(QRectF(4.3, 12.2, 2.4, 2.0));
        p.drawEllipse(QRectF(4.0, 14.0, 3.0, 3.0));
        p.setPen(QPen(QColor(Tone(Ramp::Red, 4)), 1.0));
        p.drawLine(QPointF(3.0, 12.0), QPointF(8.0, 17.0));
        p.drawLine(QPointF(8.0, 12.0), QPointF(3.0, 17.0));
    });
    SnapImage(box);
    Outline(box, Tone(Ramp::Grey, 1));
    return InBox(box);
}

}  // namespace

QImage AntPicture(const AntColours& colours, int k) {
    QImage box = NewMasked(19, 19);
    Placement at;
    at.angle = (k - 1) * 22.5;
    PaintPixelCreature(box, Ant(colours), at);
    return InBox(box);
}

QImage DeadPicture(const AntColours& colours, int pose, double angle) {
    QImage box = NewMasked(15, 15);
    Placement at;
    at.pivot = {7.5, 7.5};
    at.at = {7.5, 7.5};
    at.angle = angle;
    PaintPixelCreature(box, DeadAnt(colours, pose), at);
    return InBox(box);
}

QImage AntIcon(int size, double angle, const AntColours& colours) {
    QImage box = NewMasked(size, size);
    Placement at;
    at.angle = angle;
    at.scale = size / 19.5;
    at.at = {size / 2.0, size / 2.0};
    PaintPixelCreature(box, Ant(colours), at);
    return InBox(box);
}

void PaintSprites(Pictures& out) {
    for (int k = 1; k <= 16; ++k) {
        out[Numbered("p", k)] = AntPicture(kRedAnt, k);
        out[Numbered("s", k)] = AntPicture(kBrownAnt, k);
    }
    out["hahmo_death"] = DeadPicture(kRedAnt, 1, 20);
    out["ant01"] = DeadPicture(kBrownAnt, 0, -30);
    out["ant19"] = DeadPicture(kBrownAnt, 1, 75);
    out["ant31"] = DeadPicture(kBrownAnt, 2, 160);
    out["ant43"] = DeadPicture(kBrownAnt, 3, 230);
    out["koppis1"] = BeetlePicture(0);
    out["koppis2"] = BeetlePicture(1);
    out["koppis3"] = BeetlePicture(2);
    out["koppis"] = out["koppis2"];
    out["bee1"] = BeePicture();
    out["soker"] = SugarPicture();
    out["pullo1"] = MinePicture();
    // the cloud grows, then settles into one of three shapes
    const double radius[] = {4.5, 7.0, 9.5, 12.0, 14.0, 15.5};
    const int puffs[] = {3, 5, 7, 9, 11, 13};
    for (int i = 0; i < 6; ++i) {
        out[Numbered("tox", i + 1)] = CloudPicture(radius[i], puffs[i], 40 + i, 1.0);
    }
    out["tox7"] = CloudPicture(15.5, 15, 71, 0.92);
    out["tox8"] = CloudPicture(15.5, 14, 82, 0.85);
    out["tox9"] = CloudPicture(15.5, 16, 93, 0.95);
    // the drop is two pixels wide and flies over every ground: a glowing acid green far from
    // every ground's lightest specks, with a glint toward the light
    QImage acid = NewOpaque(2, 2, Tone(Ramp::Acid, 1));
    acid.setPixel(0, 0, Tone(Ramp::Acid, 2));
    out["luoti"] = acid;
    out["Image1"] = AntIcon(25, -30, kRedAnt);
    out["Image2"] = SprayCanPicture();
    out["about_icon"] = AntIcon(32, -40, kRedAnt);
}

}  // namespace paint
