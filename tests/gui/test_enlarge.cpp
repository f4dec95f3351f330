// Enlarging straight into what the window system shows: every block, the clip, the formats,
// and the painter's two ways (direct into an image, scaled drawing elsewhere) agree.

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <string>

#include "ui/qt/enlarge.h"
#include "ui/qt/render.h"

namespace {

constexpr QRgb kUntouched = 0xff123456;

// Every pixel its own colour, so a block taken from the wrong source pixel shows.
QImage Numbered(int w, int h) {
    QImage image(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            image.setPixel(x, y, qRgb(10 + 20 * x, 10 + 20 * y, 200));
    return image;
}

// The first pixel of `got` that differs from what `at`, `n` and `clip` ask for, or "".
std::string FirstWrongPixel(const QImage& got, const QImage& source, int n, QPoint at, QRect clip) {
    const QRect picture(at, source.size() * n);
    for (int y = 0; y < got.height(); ++y) {
        for (int x = 0; x < got.width(); ++x) {
            const bool inside = picture.contains(x, y) && clip.contains(x, y);
            const QRgb want =
                inside ? source.pixel((x - at.x()) / n, (y - at.y()) / n) : kUntouched;
            if (got.pixel(x, y) != want) return std::to_string(x) + "," + std::to_string(y);
        }
    }
    return "";
}

TEST(Enlarge, EveryPixelBecomesOneBlockAndOnlyTheClipIsWritten) {
    const QImage source = Numbered(7, 5);
    const struct {
        int n;
        QPoint at;
        QRect clip;
    } cases[] = {
        {1, {0, 0}, {0, 0, 7, 5}},      // the 1x window: whole rows, one copy
        {1, {3, 2}, {0, 0, 40, 30}},    // 1x inside a larger store
        {3, {0, 0}, {0, 0, 21, 15}},    //
        {3, {5, 4}, {0, 0, 40, 30}},    // centred on black
        {2, {1, 1}, {4, 3, 7, 6}},      // clip cutting through blocks at every edge
        {5, {2, 0}, {8, 6, 12, 9}},     //
        {4, {-6, -3}, {0, 0, 40, 30}},  // part of the picture off the store's top-left
        {3, {30, 20}, {0, 0, 40, 30}},  // and off its bottom-right
        {6, {0, 0}, {0, 0, 40, 30}},    // four source pixels a time, then the rest
        {7, {1, 0}, {3, 2, 30, 28}},    //
        {8, {0, 0}, {0, 0, 40, 30}},    //
        {9, {0, 0}, {0, 0, 40, 30}},    // beyond the unrolled sizes
        {3, {50, 0}, {0, 0, 40, 30}},   // nothing of it on the store
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "n " << c.n << " at " << c.at.x() << "," << c.at.y());
        const QSize size = c.clip == QRect(0, 0, 7, 5) ? QSize(7, 5) : QSize(40, 30);
        for (QImage::Format format :
             {QImage::Format_ARGB32_Premultiplied, QImage::Format_RGB32, QImage::Format_ARGB32}) {
            QImage store(size, format);
            store.fill(kUntouched);
            ASSERT_TRUE(ui::qt::EnlargeInto(source, c.n, store, c.at, c.clip));
            EXPECT_EQ(FirstWrongPixel(store, source, c.n, c.at, c.clip), "") << format;
        }
    }
}

TEST(Enlarge, OtherFormatsAreRefusedUntouched) {
    const QImage source = Numbered(4, 4);
    QImage store(16, 16, QImage::Format_RGB16);
    store.fill(Qt::white);
    const QImage before = store.copy();
    EXPECT_FALSE(ui::qt::EnlargeInto(source, 2, store, {0, 0}, store.rect()));
    EXPECT_EQ(store, before);
    QImage indexed = source.convertToFormat(QImage::Format_Indexed8);
    QImage rgb(16, 16, QImage::Format_RGB32);
    EXPECT_FALSE(ui::qt::EnlargeInto(indexed, 2, rgb, {0, 0}, rgb.rect()));
}

TEST(Enlarge, ThePainterWritesTheSamePixelsDirectlyAndBySmoothlessScaling) {
    // An image at device pixel ratio 2 stands for a backing store on a high-density screen:
    // the painter's origin sits at (6, 4) device pixels, a client area below a menu bar.
    const QImage source = Numbered(6, 4);
    auto paint = [&](bool clipped) {
        QImage store(40, 30, QImage::Format_ARGB32_Premultiplied);
        store.setDevicePixelRatio(2);
        store.fill(kUntouched);
        QPainter p(&store);
        p.translate(3, 2);
        // A clip on the painter makes it draw the scaled picture instead of writing directly.
        if (clipped) p.setClipRect(QRect(-3, -2, 20, 15));
        ui::qt::PaintEnlarged(p, source, 4);
        p.end();
        store.setDevicePixelRatio(1);
        return store;
    };
    const QImage direct = paint(false), drawn = paint(true);
    EXPECT_EQ(FirstWrongPixel(direct, source, 4, {6, 4}, direct.rect()), "");
    EXPECT_EQ(FirstWrongPixel(drawn, source, 4, {6, 4}, drawn.rect()), "");
}

TEST(Enlarge, OnAPixmapThePictureIsDrawnAsWell) {
    const QImage source = Numbered(5, 3);
    QPixmap pixmap(20, 12);
    pixmap.fill(QColor::fromRgb(kUntouched));
    {
        QPainter p(&pixmap);
        ui::qt::PaintEnlarged(p, source, 3);
    }
    const QImage got = pixmap.toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(FirstWrongPixel(got, source, 3, {0, 0}, got.rect()), "");
}

}  // namespace

TEST(Changes, TheShownAreaCoversEveryDevicePixelOfTheChangedPixels) {
    EXPECT_EQ(ui::qt::ShownArea(QRegion(2, 1, 3, 2), 3, {0, 0}, 1.0), QRegion(6, 3, 9, 6));
    // At ratio 1.5 a game pixel covers 2 device pixels, 1.33 logical ones: rounded outwards.
    EXPECT_EQ(ui::qt::ShownArea(QRegion(1, 1, 1, 1), 2, {0, 0}, 1.5), QRegion(1, 1, 2, 2));
    EXPECT_EQ(ui::qt::ShownArea(QRegion(0, 0, 3, 3), 2, {0, 0}, 2.0), QRegion(0, 0, 3, 3));
    // Centred on a screen: the picture's corner lies at (100, 7) device pixels.
    EXPECT_EQ(ui::qt::ShownArea(QRegion(1, 0, 2, 1), 5, {100, 7}, 1.0), QRegion(105, 7, 10, 5));
    EXPECT_EQ(ui::qt::ShownArea(QRegion(1, 0, 2, 1), 5, {100, 7}, 2.0), QRegion(52, 3, 6, 3));
}
