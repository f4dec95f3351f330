/*
 * Turns pictures and label texts into 32-bit pixels and puts the finished client image on screen.
 * Renderer wraps the target QImage as a canvas and hands it, with itself as the source, to the
 * shared painter, which gets picture pixels from PictureCache and letters from Layout(). Both are
 * cached, and the Pixels32 given out point into QImages the caches own, so they last only as long
 * as the entry keeps that image. PaintClient and Magnify work on a finished image and enlarge it
 * by whole numbers.
 */
#include "ui/qt/render.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "ui/qt/convert.h"
#include "ui/qt/enlarge.h"

namespace ui::qt {
namespace {

Qt::Alignment ToQtAlignment(ui::Align a) {
    switch (a) {
        case ui::Align::Center:
            return Qt::AlignHCenter;
        case ui::Align::Right:
            return Qt::AlignRight;
        case ui::Align::Left:
            break;
    }
    return Qt::AlignLeft;
}

// The result borrows the image's memory, so the image must outlive it; moving the QImage is fine,
// since the buffer stays where it is. The stride counts pixels, not bytes: 1280 bytes a line give
// 320.
ui::Pixels32 PixelsOf(const QImage& image) {
    ui::Pixels32 p{reinterpret_cast<const std::uint32_t*>(image.constBits()), image.width(),
                   image.height(), static_cast<int>(image.bytesPerLine() / 4),
                   image.format() == QImage::Format_RGB32};
    // The game's masks and unsmoothed letters are one bit; looked at once, when the pixels come.
    p.oneBit = !p.opaque;
    // One alpha strictly between 0 and 255 settles the question: the inner loop breaks and the
    // outer condition ends the scan.
    for (int y = 0; y < p.height && p.oneBit; ++y) {
        const std::uint32_t* row = p.data + static_cast<std::ptrdiff_t>(y) * p.stride;
        for (int x = 0; x < p.width; ++x) {
            const std::uint32_t a = row[x] >> 24;
            if (a != 0 && a != 255) {
                p.oneBit = false;
                break;
            }
        }
    }
    return p;
}

// A picture's pixels in the format that draws fastest for its kind.
QImage Converted(const ui::Picture* picture, QImage image) {
    if (image.isNull()) return image;
    return image.convertToFormat(picture->kind == ui::Picture::Kind::Masked
                                     ? QImage::Format_ARGB32_Premultiplied
                                     : QImage::Format_RGB32);
}

// An image in another format is replaced by an RGB32 copy, so the caller's own QImage changes.
// bits() also detaches an image that shares its pixels, which keeps the painting out of other
// copies.
ui::Canvas32 CanvasOf(QImage& target) {
    if (target.format() != QImage::Format_RGB32 &&
        target.format() != QImage::Format_ARGB32_Premultiplied)
        target = target.convertToFormat(QImage::Format_RGB32);
    return ui::Canvas32{reinterpret_cast<std::uint32_t*>(target.bits()), target.width(),
                        target.height(), static_cast<int>(target.bytesPerLine() / 4)};
}

}  // namespace

PictureCache::Entry& PictureCache::Load(const ui::Picture* picture) {
    auto it = images_.find(picture);
    if (it == images_.end()) {
        const QString path =
            QStringLiteral(":/assets/") + Utf8(picture->name) + QStringLiteral(".png");
        // A missing file leaves a null image that is cached too, so the disk of embedded files is
        // not asked again while the entry lives.
        Entry e{Converted(picture, QImage(path)), {}};
        e.pixels = ui::qt::PixelsOf(e.image);
        it = images_.emplace(picture, std::move(e)).first;
    }
    // Counted on hits as well as on loads, because EndRound() drops pictures by what was used in
    // the round.
    rounds_.Used(picture);
    return it->second;
}

const QImage* PictureCache::Find(const ui::Picture* picture) {
    if (picture == nullptr) return nullptr;
    const Entry& e = Load(picture);
    return e.image.isNull() ? nullptr : &e.image;
}

const ui::Pixels32* PictureCache::PixelsOf(const ui::Picture* picture) {
    if (picture == nullptr) return nullptr;
    const Entry& e = Load(picture);
    return e.image.isNull() ? nullptr : &e.pixels;
}

void PictureCache::Set(const ui::Picture* picture, QImage image) {
    if (picture == nullptr) return;
    // In place: the painter may hold the entry's pixels.
    Entry& e = images_[picture];
    e.image = Converted(picture, std::move(image));
    e.pixels = ui::qt::PixelsOf(e.image);
    rounds_.Pin(picture);
    // The address of the entry's pixels stays the same when their content changes, so this count
    // is what shows the change; PixelsGeneration() passes it to the painter.
    ++generation_;
}

QFont FontFor(const ui::Font& f) {
    // Both faces are Liberation Sans: Arial's metrics, and at 13 pixels narrow enough to set
    // the window system's small sans-serif in the rectangles the game's texts were laid out in.
    QFont font(QStringLiteral("Liberation Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(std::max<int>(1, f.pixelHeight));
    font.setBold(f.bold);
    font.setStyleStrategy(QFont::NoAntialias);
    font.setHintingPreference(QFont::PreferFullHinting);
    font.setKerning(false);
    return font;
}

const QFont& Renderer::CachedFont(const ui::Font& f) {
    for (const auto& [key, font] : fonts_) {
        if (key == f) return font;
    }
    fonts_.emplace_back(f, FontFor(f));
    return fonts_.back().second;
}

// Entries are keyed by the label's address and redone only when its look differs from the stored
// one; laidOut tells a new entry from one whose look happens to equal the default.
const Renderer::Text& Renderer::Layout(const ui::Label& label) {
    Text& t = texts_[&label];
    ui::LabelLook look = ui::LabelLook::Of(label);
    if (t.laidOut && t.look == look) return t;
    t.laidOut = true;
    t.look = std::move(look);

    const QFont& font = CachedFont(label.font);
    const QFontMetrics metrics(font);
    const QString text = QString::fromUtf8(label.Caption);
    int flags = Qt::AlignTop | ToQtAlignment(label.alignment);
    // The text is measured only for an auto-size label; any other passes 0 as its text width.
    const ui::TextBox box =
        ui::LabelBox(label, label.AutoSize ? metrics.horizontalAdvance(text) : 0, metrics.height());
    t.rect = QRect(box.left, box.top, box.width, box.height);
    flags |= label.AutoSize ? Qt::TextSingleLine : Qt::TextWordWrap;

    // An empty caption or rectangle leaves the layer null, which TextFor() reports as nothing to
    // draw.
    t.layer = QImage();
    if (t.rect.width() > 0 && t.rect.height() > 0 && !text.isEmpty()) {
        t.layer = QImage(t.rect.size(), QImage::Format_ARGB32_Premultiplied);
        t.layer.fill(Qt::transparent);
        QPainter p(&t.layer);
        p.setFont(font);
        p.setPen(ToQColor(label.font.color));
        // The layer is the label's rectangle, so whatever wraps below it is cut off.
        p.drawText(QRect(QPoint(0, 0), t.rect.size()), flags, text);
    }
    // Taken after the letters are drawn: the one-bit scan of a still transparent layer would hold
    // for any text.
    t.pixels = t.layer.isNull() ? ui::Pixels32{} : PixelsOf(t.layer);
    return t;
}

// The stored rectangle is relative to the label, so a left of -20 in a label at 100 gives 80 in
// the window.
QRect Renderer::LabelRect(const ui::Label& label) {
    return Layout(label).rect.translated(label.Left, label.Top);
}

const ui::Pixels32* Renderer::PictureFor(const ui::Picture* picture) {
    return pictures_.PixelsOf(picture);
}

// When there are no letters, `left` and `top` are left untouched.
const ui::Pixels32* Renderer::TextFor(const ui::Label& label, int& left, int& top) {
    const Text& t = Layout(label);
    if (t.layer.isNull()) return nullptr;
    left = t.rect.left();
    top = t.rect.top();
    return &t.pixels;
}

void Renderer::Render(const ui::Window& window, QImage& target) {
    ui::Canvas32 canvas = CanvasOf(target);
    ui::PaintWindow(window, canvas, *this);
}

void Renderer::Paint(ui::WindowPainter& painter, const ui::Window& window, QImage& target) {
    ui::Canvas32 canvas = CanvasOf(target);
    painter.Paint(window, canvas, *this);
}

QImage Renderer::Render(const ui::Window& window) {
    // At least 1 by 1, since a QImage without width or height is null and has no pixels to paint
    // on.
    QImage image(std::max<int>(1, window.ClientWidth), std::max<int>(1, window.ClientHeight),
                 QImage::Format_RGB32);
    Render(window, image);
    return image;
}

void PaintClient(QPainter& p, const QImage& client, int n, QPoint origin, QSizeF widgetSize,
                 QColor surround) {
    const double ratio = p.deviceTransform().m11() > 0 ? p.deviceTransform().m11() : 1.0;
    // Rounded up so that a partly covered device pixel is filled too: 101 units at ratio 1.5 are
    // 151.5, hence 152. The 1e-9 keeps a floating-point excess on a whole number from adding a
    // pixel.
    const QRect device(0, 0, static_cast<int>(std::ceil(widgetSize.width() * ratio - 1e-9)),
                       static_cast<int>(std::ceil(widgetSize.height() * ratio - 1e-9)));
    p.save();
    // From here on one unit is one device pixel, so nothing is rounded twice.
    p.scale(1 / ratio, 1 / ratio);
    // With a device of 1000 by 700, a client of 320 by 200, n = 3 and origin (20, 50), the picture
    // is 960 by 600, leaving strips of 20 at the sides and 50 above and below. A null client gives
    // an empty rectangle, so everything gets the surround.
    const QRect picture = client.isNull() ? QRect() : QRect(origin, client.size() * n);
    // Most often the picture covers the widget: no region to work out.
    if (!picture.contains(device)) {
        for (const QRect& r : QRegion(device) - QRegion(picture))
            p.fillRect(r, surround);
    }
    if (!picture.isEmpty()) {
        // Moved only after the strips are filled, because those are given in the widget's device
        // pixels.
        p.translate(origin);
        PaintEnlarged(p, client, n);
    }
    p.restore();
}

QImage Magnify(const QImage& source, int n) {
    // An n below 1 counts as 1. Sources other than the two painting formats become RGB32 and lose
    // their alpha.
    n = std::max(1, n);
    const QImage src = source.format() == QImage::Format_RGB32 ||
                               source.format() == QImage::Format_ARGB32_Premultiplied
                           ? source
                           : source.convertToFormat(QImage::Format_RGB32);
    QImage out(src.size() * n, src.format());
    EnlargeInto(src, n, out, QPoint(0, 0), out.rect());
    return out;
}

}  // namespace ui::qt
