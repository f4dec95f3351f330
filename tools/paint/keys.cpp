// The key pictures of the How To Play window and the program's desktop icons.

#include <QPainter>
#include <QPainterPath>

#include <cmath>
#include <map>

#include "art.h"
#include "creature.h"
#include "paint.h"
#include "palette.h"

namespace paint {
namespace {

// A small pixel font for the key labels, so they come out crisp and the same everywhere.
const std::map<char, std::vector<const char*>>& Glyphs() {
    static const std::map<char, std::vector<const char*>> glyphs = {
        {'S', {".##.", "#..#", "#...", ".##.", "...#", "#..#", ".##."}},
        {'C', {".##.", "#..#", "#...", "#...", "#...", "#..#", ".##."}},
        {'h', {"#...", "#...", "###.", "#..#", "#..#", "#..#", "#..#"}},
        {'i', {"#", ".", "#", "#", "#", "#", "#"}},
        {'f', {".##", "#..", "###", "#..", "#..", "#..", "#.."}},
        {'t', {"#..", "#..", "###", "#..", "#..", "#..", ".##"}},
        {'r', {"...", "...", "#.#", "##.", "#..", "#..", "#.."}},
        {'l', {"#", "#", "#", "#", "#", "#", "#"}},
    };
    return glyphs;
}

int TextWidth(const std::string& s) {
    int w = 0;
    for (char ch : s)
        w += static_cast<int>(std::string(Glyphs().at(ch)[0]).size()) + 1;
    return w - 1;
}

void DrawText(QImage& img, const std::string& s, int x, int y, QRgb colour) {
    for (char ch : s) {
        const auto& rows = Glyphs().at(ch);
        const int gw = static_cast<int>(std::string(rows[0]).size());
        for (int r = 0; r < 7; ++r) {
            for (int c = 0; c < gw; ++c) {
                if (rows[static_cast<size_t>(r)][c] == '#') img.setPixel(x + c, y + r, colour);
            }
        }
        x += gw + 1;
    }
}

void Fill(QImage& img, int x0, int y0, int x1, int y1, QRgb c) {
    for (int y = y0; y <= y1; ++y) {
        for (int x = x0; x <= x1; ++x)
            img.setPixel(x, y, c);
    }
}

// A bevelled keycap on the window's white box; returns the rectangle of its top face.
QRect Keycap(QImage& img) {
    const int w = img.width(), h = img.height();
    img.fill(Tone(Ramp::Grey, 15));
    const QRgb outline = Tone(Ramp::Grey, 4);
    Fill(img, 1, 1, w - 2, h - 2, outline);
    Fill(img, 2, 2, w - 3, h - 3, Tone(Ramp::Grey, 9));       // the key's sides
    Fill(img, 2, 2, w - 3, 3, Tone(Ramp::Grey, 13));          // top side, lit
    Fill(img, 2, 2, 3, h - 6, Tone(Ramp::Grey, 12));          // left side
    Fill(img, w - 5, 4, w - 3, h - 3, Tone(Ramp::Grey, 10));  // right side
    Fill(img, 2, h - 6, w - 3, h - 3, Tone(Ramp::Grey, 8));   // front, in shadow
    const QRect top(4, 3, w - 9, h - 10);
    Fill(img, top.left(), top.top(), top.right(), top.bottom(), Tone(Ramp::Grey, 12));
    Fill(img, top.left(), top.top(), top.right(), top.top(), Tone(Ramp::Grey, 14));
    Fill(img, top.left(), top.top(), top.left(), top.bottom(), Tone(Ramp::Grey, 14));
    Fill(img, top.left() + 1, top.bottom(), top.right(), top.bottom(), Tone(Ramp::Grey, 10));
    Fill(img, top.right(), top.top() + 1, top.right(), top.bottom(), Tone(Ramp::Grey, 10));
    // round the outline's corners
    for (QPoint p : {QPoint(1, 1), QPoint(w - 2, 1), QPoint(1, h - 2), QPoint(w - 2, h - 2)}) {
        img.setPixel(p, Tone(Ramp::Grey, 15));
    }
    return top;
}

QImage LabelKey(const std::string& label) {
    QImage img = NewOpaque(32, 28);
    const QRect top = Keycap(img);
    const int x = top.left() + (top.width() - TextWidth(label)) / 2;
    const int y = top.top() + (top.height() - 7) / 2;
    DrawText(img, label, x, y, Tone(Ramp::Grey, 0));
    return img;
}

// An arrow key; `quarter` turns the up arrow clockwise by 90 degrees that many times.
QImage ArrowKey(int quarter) {
    QImage img = NewOpaque(28, 28);
    const QRect top = Keycap(img);
    // an up arrow in a 9x11 box: a head of five rows and a shaft
    const char* arrow[] = {"....#....", "...###...", "..#####..", ".#######.", "#########",
                           "...###...", "...###...", "...###...", "...###...", "...###..."};
    const int n = 10, m = 9;
    const double cx = top.left() + top.width() / 2.0 - 0.5;
    const double cy = top.top() + top.height() / 2.0 - 0.5;
    for (int r = 0; r < n; ++r) {
        for (int c = 0; c < m; ++c) {
            if (arrow[r][c] != '#') continue;
            // turn about the arrow's centre
            double x = c - (m - 1) / 2.0, y = r - (n - 1) / 2.0;
            for (int q = 0; q < quarter; ++q) {
                const double t = x;
                x = -y;
                y = t;
            }
            img.setPixel(static_cast<int>(std::lround(cx + x)),
                         static_cast<int>(std::lround(cy + y)), Tone(Ramp::Grey, 0));
        }
    }
    return img;
}

// The icons' grass, light at the top left of a square `s` pixels wide and darker to its
// bottom right.
QLinearGradient IconGrass(double s) {
    return Shaded(QLinearGradient(0, 0, s, s),
                  {{0, QColor(Tone(Ramp::Grass, 7))}, {1, QColor(Tone(Ramp::Grass, 3))}});
}

// The red ant in the middle of an icon `s` pixels square, heading up and to the right, `part`
// of the icon long.
Placement IconAnt(double s, double part) {
    Placement at;
    at.angle = -40;
    at.scale = s / 19.0 * part;
    at.at = {s / 2.0, s / 2.0};
    return at;
}

// The smooth ant over `img`, casting a soft shadow `drop` pixels down and to the right.
void OverWithShadow(QImage& img, const Placement& at, int drop) {
    const int size = img.width();
    const double s = size;
    QImage ant(size, size, QImage::Format_ARGB32);
    ant.fill(0);
    PaintSmoothCreature(ant, Ant(true), at, std::max(1.0, s / 64));
    QImage shadow = ant.copy();
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            shadow.setPixel(x, y, qRgba(0, 0, 0, qAlpha(ant.pixel(x, y)) / 3));
        }
    }
    Over(img, shadow, drop, drop);
    Over(img, ant);
}

}  // namespace

void PaintKeys(Pictures& out) {
    out["help_shift"] = LabelKey("Shift");
    out["help_ctrl"] = LabelKey("Ctrl");
    out["help_up"] = ArrowKey(0);
    out["help_right"] = ArrowKey(1);
    out["help_down"] = ArrowKey(2);
    out["help_left"] = ArrowKey(3);
}

std::map<int, QImage> PaintIcons() {
    std::map<int, QImage> icons;
    // 192 and 512 for the page's manifest: what a phone's home screen and splash screen take.
    for (int size : {16, 32, 48, 64, 128, 192, 256, 512}) {
        const double s = size;
        const bool small = size <= 32;
        QImage img(size, size, QImage::Format_ARGB32);
        img.fill(0);
        // a rounded square of grass with a dark rim
        {
            QImage back = Supersample(size, size, small ? 1 : 4, [&](QPainter& p) {
                const double r = s * 0.22;
                const double m = small ? 0 : s * 0.03;
                QRectF box(m, m, s - 2 * m, s - 2 * m);
                p.setRenderHint(QPainter::Antialiasing, !small);
                p.setPen(QPen(QColor(Tone(Ramp::Grass, 1)), small ? 1 : s / 40));
                p.setBrush(IconGrass(s));
                if (small) box.adjust(0.5, 0.5, -0.5, -0.5);
                p.drawRoundedRect(box, r, r);
            });
            if (small) SnapImage(back);
            Over(img, back);
        }
        const Placement at = IconAnt(s, small ? 0.92 : 0.86);
        if (small) {
            QImage ant = NewMasked(size, size);
            PaintPixelCreature(ant, Ant(true), at);
            Over(img, ant);
        } else {
            OverWithShadow(img, at, size / 32 + 1);
        }
        icons[size] = img;
    }
    return icons;
}

// The icon a phone may cut to any shape (a circle, a squircle): grass to every edge, and the
// ant inside the middle four fifths, the part every shape keeps.
QImage PaintMaskableIcon(int size) {
    const double s = size;
    QImage img = Supersample(size, size, 4,
                             [&](QPainter& p) { p.fillRect(QRectF(0, 0, s, s), IconGrass(s)); });
    img = img.convertToFormat(QImage::Format_ARGB32);
    OverWithShadow(img, IconAnt(s, 0.58), size / 48 + 1);
    return img.convertToFormat(QImage::Format_RGB32);
}

}  // namespace paint
