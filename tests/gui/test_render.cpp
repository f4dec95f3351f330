// The painter of the shell: the drawing rules of the window library the game was made for,
// checked pixel by pixel on small windows built right here.

#include <gtest/gtest.h>

#include <QFontInfo>
#include <QFontMetrics>
#include <QPainter>

#include "ui/element.h"
#include "ui/fit.h"
#include "ui/qt/render.h"

namespace {

using ui::qt::Renderer;

// Whole 32-bit values as QImage::pixel() returns them, alpha first, so comparing against them also
// checks that a pixel is opaque. Maroon and green are the half-bright 0x80 shades, not 0xff.
constexpr QRgb kBlack = 0xff000000;
constexpr QRgb kRed = 0xffff0000;
constexpr QRgb kBlue = 0xff0000ff;
constexpr QRgb kWhite = 0xffffffff;
constexpr QRgb kMaroon = 0xff800000;
constexpr QRgb kGreen = 0xff008000;

// Renderer and sprites are given these by address, so a test has to use these very objects and not
// copies. Scene registers an image for the first two only; kNoFile stays without one.
const ui::Picture kOpaque4{"test_opaque4", 4, 4, ui::Picture::Kind::Opaque};
const ui::Picture kMasked4{"test_masked4", 4, 4, ui::Picture::Kind::Masked};
const ui::Picture kNoFile{"no_such_picture", 8, 8, ui::Picture::Kind::Opaque};

QImage Filled(int w, int h, QRgb c) {
    QImage image(w, h, QImage::Format_ARGB32);
    // fromRgba keeps the alpha of `c`, while a QColor built straight from a QRgb would drop it and
    // make every fill opaque.
    image.fill(QColor::fromRgba(c));
    return image;
}

// A blue masked picture whose left half is transparent.
QImage HalfMasked() {
    QImage image = Filled(4, 4, kBlue);
    // Columns 0 and 1 get alpha 0, columns 2 and 3 stay blue. This relies on Filled() choosing a
    // format with an alpha channel.
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 2; ++x)
            image.setPixel(x, y, 0x00000000);
    return image;
}

// A small window of its own for every test.
struct Scene {
    ui::Window window;
    Renderer renderer;

    // Sizes are narrowed to 16 bits, so a test must stay below 32768. The black window colour is
    // what "nothing was drawn" looks like in the tests that don't set another.
    Scene(int w = 32, int h = 24) {
        window.ClientWidth = static_cast<std::int16_t>(w);
        window.ClientHeight = static_cast<std::int16_t>(h);
        window.color = ui::colors::Black;
        renderer.pictures().Set(&kOpaque4, Filled(4, 4, kRed));
        renderer.pictures().Set(&kMasked4, HalfMasked());
    }
    // Only the address is stored: the element must still be alive at each Paint(). The order of
    // the calls is the drawing order, the last one on top.
    void Add(ui::Element& e) { window.elements.push_back(&e); }
    QImage Paint() { return renderer.Render(window); }
};

// Every pixel of `r` in `image` has colour `c`.
::testing::AssertionResult AllOf(const QImage& image, QRect r, QRgb c) {
    // QRect::right() and bottom() are the last column and row inside, hence `<=`: QRect(6, 6, 10,
    // 10) covers 6 to 15. The rectangle must lie within the image, and an empty one passes without
    // any check.
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if (image.pixel(x, y) != c)
                return ::testing::AssertionFailure()
                       << "pixel " << x << "," << y << " is " << std::hex << image.pixel(x, y)
                       << ", expected " << c;
    return ::testing::AssertionSuccess();
}

// Counts exact matches only: a blended pixel, such as a smoothed letter edge, counts for neither
// of the colours it is mixed from.
int CountOf(const QImage& image, QRect r, QRgb c) {
    int n = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            n += image.pixel(x, y) == c;
    return n;
}

ui::Font White13() {
    return ui::Font{ui::Font::Face::System, 13, ui::colors::White, false};
}

TEST(Fonts, BothFacesAreARealLiberationSans) {
    // Text pictures below are only worth comparing when the font was really found.
    for (auto face : {ui::Font::Face::System, ui::Font::Face::Arial}) {
        const QFont font = ui::qt::FontFor(ui::Font{face, 13, ui::colors::Black, false});
        // A QFont is only a request; QFontInfo tells which font Qt matched to it, so a silent
        // substitute for a missing family fails here.
        const QFontInfo info(font);
        EXPECT_EQ(info.family(), QStringLiteral("Liberation Sans"));
        EXPECT_EQ(info.pixelSize(), 13);
    }
    const QFontInfo bold(ui::qt::FontFor(ui::Font{ui::Font::Face::Arial, 17, {}, true}));
    EXPECT_TRUE(bold.bold());
    EXPECT_EQ(bold.pixelSize(), 17);
}

TEST(Render, WindowColourThenOnlyVisibleElementsInDrawingOrder) {
    Scene s;
    s.window.color = ui::colors::Green;
    ui::Bar under, over, hidden;
    under.SetBounds(2, 2, 10, 10);
    under.fill = ui::colors::Red;
    over.SetBounds(6, 6, 10, 10);
    over.fill = ui::Color{0, 0, 255};
    // Covers the whole window and is added last, so if it were drawn at all, every check below
    // would find white.
    hidden.SetBounds(0, 0, 32, 24);
    hidden.fill = ui::colors::White;
    hidden.Visible = false;
    s.Add(under);
    s.Add(over);
    s.Add(hidden);

    const QImage image = s.Paint();
    EXPECT_EQ(image.size(), QSize(32, 24));
    EXPECT_EQ(image.pixel(0, 0), kGreen);
    // (3, 3) lies in the first bar only, as the second starts at 6. Their overlap, 6 to 11 both
    // ways, is part of the blue check that follows.
    EXPECT_EQ(image.pixel(3, 3), kRed);
    EXPECT_TRUE(AllOf(image, QRect(6, 6, 10, 10), kBlue));  // the later one lies on top
}

TEST(Render, SpritePictureAtItsCornerClippedToItsRectangle) {
    Scene s;
    ui::Sprite clipped, roomy, empty, missing;
    clipped.SetBounds(1, 1, 3, 2);  // smaller than the 4x4 picture
    clipped.SetPicture(&kOpaque4);
    roomy.SetBounds(10, 1, 8, 8);  // larger: the rest shows what lies beneath
    roomy.SetPicture(&kOpaque4);
    empty.SetBounds(20, 1, 4, 4);
    missing.SetBounds(20, 10, 8, 8);
    missing.SetPicture(&kNoFile);
    for (ui::Sprite* sp : {&clipped, &roomy, &empty, &missing})
        s.Add(*sp);

    const QImage image = s.Paint();
    // The searched area is wider than the 3x2 sprite, so red spilling past its right or bottom
    // edge would raise the count above 6. It ends at column 8, before the next sprite at 10.
    EXPECT_EQ(CountOf(image, QRect(0, 0, 9, 9), kRed), 6);
    EXPECT_TRUE(AllOf(image, QRect(1, 1, 3, 2), kRed));
    // The sprite has 64 pixels but the picture only 4x4: a count of 16 shows that it is neither
    // stretched nor tiled.
    EXPECT_EQ(CountOf(image, QRect(10, 1, 8, 8), kRed), 16);
    EXPECT_TRUE(AllOf(image, QRect(10, 1, 4, 4), kRed));
    // An empty picture and a picture without a file draw nothing.
    EXPECT_TRUE(AllOf(image, QRect(20, 0, 12, 24), kBlack));
}

TEST(Render, SpritesOffTheClientAreaAndWithoutSizeDrawNothingThere) {
    Scene s;
    ui::Sprite parked, partly, flat;
    parked.SetBounds(-100, 4, 4, 4);
    parked.SetPicture(&kOpaque4);
    partly.SetBounds(-2, -2, 4, 4);  // only its bottom-right quarter is inside
    partly.SetPicture(&kOpaque4);
    flat.SetBounds(10, 10, 0, 4);
    flat.SetPicture(&kOpaque4);
    for (ui::Sprite* sp : {&parked, &partly, &flat})
        s.Add(*sp);

    const QImage image = s.Paint();
    // Counting over the whole image covers all three sprites: the parked one and the one of zero
    // width must add nothing to the 2x2 pixels of the partly visible one.
    EXPECT_EQ(CountOf(image, image.rect(), kRed), 4);
    // The sprite starts at -2, so columns and rows 2 and 3 of its picture land on 0 and 1 of the
    // window.
    EXPECT_TRUE(AllOf(image, QRect(0, 0, 2, 2), kRed));
}

TEST(Render, MaskedPictureLetsWhatLiesBeneathShowThrough) {
    Scene s;
    ui::Bar ground;
    ground.SetBounds(0, 0, 32, 24);
    ground.fill = ui::colors::Red;
    ui::Sprite ant;
    ant.SetBounds(4, 4, 4, 4);
    ant.SetPicture(&kMasked4);
    s.Add(ground);
    s.Add(ant);

    const QImage image = s.Paint();
    // The picture's transparent columns 0 and 1 land on x 4 and 5, where the bar must stay red;
    // the blue ones land on 6 and 7.
    EXPECT_TRUE(AllOf(image, QRect(4, 4, 2, 4), kRed));
    EXPECT_TRUE(AllOf(image, QRect(6, 4, 2, 4), kBlue));
}

TEST(Render, BarFillWithOptionalOnePixelOutlineInside) {
    Scene s;
    ui::Bar plain, outlined, none;
    plain.SetBounds(0, 0, 5, 3);
    plain.fill = ui::colors::Maroon;
    outlined.SetBounds(8, 8, 6, 4);  // like the health bar
    outlined.fill = ui::colors::Red;
    outlined.outlined = true;
    outlined.outline = ui::colors::Maroon;
    none.SetBounds(20, 0, 0, 4);  // the health bar at zero health
    none.fill = ui::colors::White;
    for (ui::Bar* b : {&plain, &outlined, &none})
        s.Add(*b);

    const QImage image = s.Paint();
    EXPECT_TRUE(AllOf(image, QRect(0, 0, 5, 3), kMaroon));
    EXPECT_EQ(image.pixel(5, 0), kBlack);
    // The bar spans x 8 to 13 and y 8 to 11. With one pixel of outline on each side, 9 to 12 by 9
    // to 10 is left for the fill.
    EXPECT_TRUE(AllOf(image, QRect(9, 9, 4, 2), kRed));
    // The outline is the bar less its inside, 24 - 8 = 16 pixels. An outline drawn around the bar
    // instead of within it would also colour (14, 8), checked next.
    EXPECT_EQ(CountOf(image, QRect(8, 8, 6, 4), kMaroon), 6 * 4 - 4 * 2);
    EXPECT_EQ(image.pixel(14, 8), kBlack);
    // White is the fill of the bar without width alone, so a single white pixel means that it was
    // drawn.
    EXPECT_EQ(CountOf(image, image.rect(), kWhite), 0);
}

TEST(Render, AutoSizeLabelTakesItsOneLineTextAndKeepsRightEdgeWhenRightAligned) {
    Scene s(200, 40);
    ui::Label left, right;
    // The 5x5 size is far too small for the text, so the check of `l` below fails if the given
    // size is used instead of the measured one.
    left.SetBounds(10, 2, 5, 5);
    left.Caption = "x 24";
    left.font = White13();
    right.SetBounds(10, 20, 90, 5);  // right edge at 100
    right.Caption = "Ants killed:";
    right.font = White13();
    right.alignment = ui::Align::Right;
    s.Add(left);
    s.Add(right);

    const QFontMetrics m(ui::qt::FontFor(White13()));
    const QRect l = s.renderer.LabelRect(left);
    EXPECT_EQ(l, QRect(10, 2, m.horizontalAdvance("x 24"), m.height()));
    const QRect r = s.renderer.LabelRect(right);
    // QRect::right() is the last column inside, one less than the edge: 10 + 90 = 100 is the edge,
    // 99 the last column. The label may change its left side, but this edge must stay.
    EXPECT_EQ(r.right() + 1, 100);
    EXPECT_EQ(r.width(), m.horizontalAdvance("Ants killed:"));

    const QImage image = s.Paint();
    // Letters lie inside the measured rectangles only.
    EXPECT_GT(CountOf(image, l, kWhite), 10);
    EXPECT_GT(CountOf(image, r, kWhite), 20);
    // The sum equals the total only while the two rectangles don't overlap, or shared white pixels
    // would count twice; the labels start at y 2 and y 20 for that.
    EXPECT_EQ(CountOf(image, image.rect(), kWhite),
              CountOf(image, l, kWhite) + CountOf(image, r, kWhite));
}

TEST(Render, LabelsHaveTransparentBackgroundAndTheirFontsColour) {
    Scene s(80, 20);
    ui::Bar ground;
    ground.SetBounds(0, 0, 80, 20);
    ground.fill = ui::colors::Green;
    ui::Label name;
    // No size is given at all: the label takes its size from the caption, and LabelRect() below
    // returns that measured area.
    name.SetBounds(2, 2, 0, 0);
    name.Caption = "TASSIK";
    name.font = ui::Font{ui::Font::Face::System, 13, ui::colors::Red, false};
    s.Add(ground);
    s.Add(name);

    const QImage image = s.Paint();
    const QRect r = s.renderer.LabelRect(name);
    const int red = CountOf(image, r, kRed);
    const int green = CountOf(image, r, kGreen);
    EXPECT_GT(red, 20);
    EXPECT_GT(green, red);  // between the letters the ground shows
    // Crisp letters: nothing but letter colour and ground.
    EXPECT_EQ(red + green, r.width() * r.height());
}

TEST(Render, FixedSizeLabelWrapsAtSpacesAndIsClippedAtItsBottom) {
    Scene s(120, 80);
    const QFontMetrics m(ui::qt::FontFor(White13()));
    ui::Label two, one;
    // Wide enough for "rotate" but not for "rotate anticlockwise".
    const int w = m.horizontalAdvance("anticlockwise") + 4;
    // Room for two lines. The bottom must stay above y 40, where the second label starts, or the
    // row counts below would mix the two.
    two.SetBounds(0, 0, w, 2 * m.lineSpacing() + 2);
    two.Caption = "rotate anticlockwise";
    two.font = White13();
    two.AutoSize = false;
    one.SetBounds(0, 40, w, m.height());  // room for one line only
    one.Caption = "rotate anticlockwise";
    one.font = White13();
    one.AutoSize = false;
    s.Add(two);
    s.Add(one);

    // Without AutoSize the given bounds come back unchanged, whatever the text needs.
    EXPECT_EQ(s.renderer.LabelRect(two), QRect(0, 0, two.Width, two.Height));
    const QImage image = s.Paint();
    // Counts the rows from `top` up to but not including `bottom` that hold at least one white
    // pixel. It looks across the full window width, so ink beside a label counts too.
    auto rowsWithInk = [&](int top, int bottom) {
        int rows = 0;
        for (int y = top; y < bottom; ++y)
            rows += CountOf(image, QRect(0, y, 120, 1), kWhite) > 0;
        return rows;
    };
    const int firstLine = rowsWithInk(0, m.lineSpacing());
    const int secondLine = rowsWithInk(m.lineSpacing(), 2 * m.lineSpacing() + 2);
    EXPECT_GT(firstLine, 5);
    EXPECT_GT(secondLine, 5);
    EXPECT_EQ(CountOf(image, QRect(w, 0, 120 - w, 80), kWhite), 0);  // never past its width
    // The clipped one shows its first line and nothing below its rectangle.
    EXPECT_GT(rowsWithInk(40, 40 + m.height()), 5);
    EXPECT_EQ(rowsWithInk(40 + m.height(), 80), 0);
}

TEST(Render, CaptionsAreUtf8) {
    Scene s(120, 20);
    ui::Label l;
    // Seven bytes for five letters, so reading them one byte per character would give a wider
    // label. The escape \xa4 ends where it does because "v" is no hex digit; a letter from a to f
    // there would be taken into it.
    l.Caption = "h\xc3\xa4vi\xc3\xb6";  // "häviö": five letters
    l.font = White13();
    s.Add(l);
    const QFontMetrics m(ui::qt::FontFor(White13()));
    EXPECT_EQ(s.renderer.LabelRect(l).width(), m.horizontalAdvance(QStringLiteral(u"häviö")));
}

TEST(Render, ChangedCaptionIsLaidOutAgain) {
    Scene s(120, 20);
    ui::Label l;
    l.Caption = "x 0";
    l.font = White13();
    s.Add(l);
    // The picture is thrown away: this first painting gives the renderer the chance to keep a
    // layout of the old text, which must not survive the change below.
    s.Paint();
    const int before = s.renderer.LabelRect(l).width();
    // Nothing tells the renderer of the change; it has to notice the new caption by itself.
    l.Caption = "x 100";
    const QImage image = s.Paint();
    EXPECT_GT(s.renderer.LabelRect(l).width(), before);
    EXPECT_GT(CountOf(image, s.renderer.LabelRect(l), kWhite),
              0);  // the new text, not the old layer
}

TEST(Magnify, WholeNumberZoomRepeatsEveryPixelInBlocks) {
    QImage source(3, 2, QImage::Format_RGB32);
    // Six different colours, filled row by row (entry 4 goes to column 1, row 1), so swapped,
    // mirrored or shifted pixels can't pass for right ones.
    const QRgb colours[6] = {kRed, kBlue, kWhite, kGreen, kMaroon, kBlack};
    for (int i = 0; i < 6; ++i)
        source.setPixel(i % 3, i / 3, colours[i]);
    for (int n : {1, 2, 3, 5}) {
        const QImage big = ui::qt::Magnify(source, n);
        // ASSERT, not EXPECT: with a wrong size the loops below would read outside the source
        // picture.
        ASSERT_EQ(big.size(), QSize(3 * n, 2 * n));
        for (int y = 0; y < big.height(); ++y)
            for (int x = 0; x < big.width(); ++x)
                ASSERT_EQ(big.pixel(x, y), source.pixel(x / n, y / n)) << n << " " << x << "," << y;
    }
}

TEST(Magnify, AtAFractionalRatioEveryGamePixelCoversTheSameDevicePixels) {
    // The widget's backing store at ratio 1.5: its painter works in logical pixels.
    constexpr double kRatio = 1.5;
    // A checkerboard: direct neighbours always differ, so a block one device pixel too wide, too
    // narrow or out of place gives a mismatch.
    QImage client(64, 48, QImage::Format_RGB32);
    for (int y = 0; y < 48; ++y)
        for (int x = 0; x < 64; ++x)
            client.setPixel(x, y, ((x + y) % 2) ? kWhite : kRed);
    const int n = ui::DevicePixelsPerGamePixel(1, kRatio);

    // Rounded up, so the widget is never smaller than the picture. With n = 2, 128 device pixels
    // are 85.33 logical ones, so 86, which make 129 device pixels: one column is left over for the
    // background.
    const QSizeF widget(std::ceil(64 * n / kRatio), std::ceil(48 * n / kRatio));
    QImage device(static_cast<int>(std::ceil(widget.width() * kRatio)),
                  static_cast<int>(std::ceil(widget.height() * kRatio)), QImage::Format_RGB32);
    device.setDevicePixelRatio(kRatio);
    // Blue is neither in the picture nor the background colour, so any pixel PaintClient leaves
    // untouched fails the comparison.
    device.fill(Qt::blue);
    {
        // The inner scope ends the painter before the pixels are read back.
        QPainter p(&device);
        ui::qt::PaintClient(p, client, n, QPoint(0, 0), widget, Qt::black);
    }
    for (int y = 0; y < device.height(); ++y) {
        for (int x = 0; x < device.width(); ++x) {
            // Past the enlarged picture, the black handed to PaintClient must fill the rest of the
            // widget.
            const QRgb want = x < 64 * n && y < 48 * n ? client.pixel(x / n, y / n) : kBlack;
            ASSERT_EQ(device.pixel(x, y), want) << x << "," << y;
        }
    }
}

}  // namespace
