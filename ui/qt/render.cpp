#include "ui/qt/render.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "ui/qt/convert.h"
#include "ui/qt/enlarge.h"

namespace ui::qt {
namespace {

bool SameFont(const ui::Font& a, const ui::Font& b) {
    return a.face == b.face && a.pixelHeight == b.pixelHeight && a.color == b.color &&
           a.bold == b.bold;
}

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

QRect ToQRect(const ui::Area& a) {
    return QRect(a.left, a.top, a.width(), a.height());
}

ui::Area ToArea(const QRect& r) {
    return ui::Area::At(r.x(), r.y(), r.width(), r.height());
}

// The part of `image`, placed with its top-left corner on (left, top), that lies in `area`.
void DrawPart(QPainter& p, const QImage& image, int left, int top, const ui::Area& area) {
    if (area.empty()) return;
    p.drawImage(QPoint(area.left, area.top), image,
                QRect(area.left - left, area.top - top, area.width(), area.height()));
}

void FillPart(QPainter& p, const ui::Area& area, ui::Color c) {
    if (!area.empty()) p.fillRect(ToQRect(area), ToQColor(c));
}

std::uint64_t BarLook(const ui::Bar& b) {
    auto rgb = [](ui::Color c) { return std::uint64_t{c.r} << 16 | std::uint64_t{c.g} << 8 | c.b; };
    return rgb(b.fill) | rgb(b.outline) << 24 | std::uint64_t{b.outlined} << 48;
}

QImage Converted(const ui::Picture* picture, QImage image) {
    if (image.isNull()) return image;
    return image.convertToFormat(picture->kind == ui::Picture::Kind::Masked
                                     ? QImage::Format_ARGB32_Premultiplied
                                     : QImage::Format_RGB32);
}

}  // namespace

const QImage* PictureCache::Find(const ui::Picture* picture) {
    if (picture == nullptr) return nullptr;
    auto it = images_.find(picture);
    if (it == images_.end()) {
        const QString path =
            QStringLiteral(":/assets/") + Utf8(picture->name) + QStringLiteral(".png");
        it = images_.emplace(picture, Converted(picture, QImage(path))).first;
    }
    return it->second.isNull() ? nullptr : &it->second;
}

void PictureCache::Set(const ui::Picture* picture, QImage image) {
    if (picture == nullptr) return;
    images_[picture] = Converted(picture, std::move(image));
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
        if (SameFont(key, f)) return font;
    }
    fonts_.emplace_back(f, FontFor(f));
    return fonts_.back().second;
}

void Renderer::Layout(const ui::Label& label, LaidOutText& t) {
    if (t.laidOut && t.caption == label.Caption && SameFont(t.font, label.font) &&
        t.alignment == label.alignment && t.autoSize == label.AutoSize && t.width == label.Width &&
        t.height == label.Height) {
        return;
    }
    t.laidOut = true;
    ++t.generation;
    t.caption = label.Caption;
    t.font = label.font;
    t.alignment = label.alignment;
    t.autoSize = label.AutoSize;
    t.width = label.Width;
    t.height = label.Height;

    const QFont& font = CachedFont(label.font);
    const QFontMetrics metrics(font);
    const QString text = QString::fromUtf8(label.Caption);
    int flags = Qt::AlignTop | ToQtAlignment(label.alignment);
    if (label.AutoSize) {
        const QSize size(metrics.horizontalAdvance(text), metrics.height());
        const int left = label.alignment == ui::Align::Right ? label.Width - size.width() : 0;
        t.rect = QRect(QPoint(left, 0), size);
        flags |= Qt::TextSingleLine;
    } else {
        t.rect = QRect(0, 0, std::max<int>(0, label.Width), std::max<int>(0, label.Height));
        flags |= Qt::TextWordWrap;
    }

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
}

QRect Renderer::LabelRect(const ui::Label& label) {
    LaidOutText& t = texts_[&label];
    Layout(label, t);
    return t.rect.translated(label.Left, label.Top);
}

void Renderer::Render(const ui::Window& window, QImage& target) {
    WindowPainter& painter = painters_[&window];
    painter.Forget();
    painter.Paint(*this, window, target);
}

QImage Renderer::Render(const ui::Window& window) {
    QImage image(std::max<int>(1, window.ClientWidth), std::max<int>(1, window.ClientHeight),
                 QImage::Format_RGB32);
    Render(window, image);
    return image;
}

void WindowPainter::Compare(Renderer& renderer, const ui::Window& window) {
    if (records_.Fit(window)) {
        texts_.assign(window.elements.size(), LaidOutText{});
        valid_ = false;
    }
    const ui::Area client = ui::Area::At(0, 0, size_.width(), size_.height());
    damage_.Clear();
    for (std::size_t i = 0; i < records_.size(); ++i) {
        const ui::Element* e = window.elements[i];
        ui::Painted now;
        if (e != nullptr && e->Visible) {
            switch (e->kind) {
                case ui::ElementKind::Sprite: {
                    const auto& s = static_cast<const ui::Sprite&>(*e);
                    if (s.Width <= 0 || s.Height <= 0 || s.picture == nullptr) break;
                    // The pixels the sprite showed last time, unless it took another picture:
                    // the picture's size is kept beside them, so an unchanged sprite costs
                    // no visit to its pixels.
                    const ui::Painted& was = records_[i];
                    if (was.content == s.picture && was.handle != nullptr) {
                        now.handle = was.handle;
                        now.handleWidth = was.handleWidth;
                        now.handleHeight = was.handleHeight;
                    } else if (const QImage* image = renderer.pictures().Find(s.picture)) {
                        now.handle = image;
                        now.handleWidth = image->width();
                        now.handleHeight = image->height();
                    } else {
                        break;
                    }
                    // The picture sits at the sprite's corner at its own size; the sprite's
                    // rectangle clips it.
                    now.area = ui::Area::At(s.Left, s.Top, std::min<int>(s.Width, now.handleWidth),
                                            std::min<int>(s.Height, now.handleHeight)) &
                               client;
                    now.content = s.picture;
                    break;
                }
                case ui::ElementKind::Label: {
                    LaidOutText& t = texts_[i];
                    renderer.Layout(static_cast<const ui::Label&>(*e), t);
                    if (t.layer.isNull()) break;
                    now.area = ToArea(t.rect.translated(e->Left, e->Top)) & client;
                    now.look = t.generation;
                    now.handle = &t;
                    break;
                }
                case ui::ElementKind::Bar:
                    if (e->Width <= 0 || e->Height <= 0) break;
                    now.area = ui::Area::At(e->Left, e->Top, e->Width, e->Height) & client;
                    now.look = BarLook(static_cast<const ui::Bar&>(*e));
                    break;
                case ui::ElementKind::Button:
                    break;  // real push buttons, placed by the shell
            }
            now.shown = !now.area.empty();
        }
        ui::PaintedElements::Note(records_[i], now, damage_);
    }
}

void WindowPainter::PaintArea(QPainter& p, const ui::Window& window, const ui::Area& area) const {
    FillPart(p, area, window.color);
    for (std::size_t i = 0; i < records_.size(); ++i) {
        const ui::Painted& r = records_[i];
        if (!r.shown || !r.area.Meets(area)) continue;
        const ui::Element& e = *window.elements[i];
        const ui::Area part = r.area & area;
        switch (e.kind) {
            case ui::ElementKind::Sprite:
                DrawPart(p, *static_cast<const QImage*>(r.handle), e.Left, e.Top, part);
                break;
            case ui::ElementKind::Label: {
                const auto& t = *static_cast<const LaidOutText*>(r.handle);
                DrawPart(p, t.layer, e.Left + t.rect.x(), e.Top + t.rect.y(), part);
                break;
            }
            case ui::ElementKind::Bar: {
                const auto& b = static_cast<const ui::Bar&>(e);
                if (!b.outlined) {
                    FillPart(p, part, b.fill);
                    break;
                }
                // A one-pixel pen inside the rectangle, the fill within it.
                FillPart(p, part, b.outline);
                if (b.Width > 2 && b.Height > 2) {
                    const ui::Area inner =
                        ui::Area::At(b.Left + 1, b.Top + 1, b.Width - 2, b.Height - 2);
                    FillPart(p, inner & part, b.fill);
                }
                break;
            }
            case ui::ElementKind::Button:
                break;
        }
    }
}

void WindowPainter::Paint(Renderer& renderer, const ui::Window& window, QImage& image) {
    if (image.size() != size_ || !(window.color == color_) ||
        renderer.pictures().generation() != pictures_) {
        valid_ = false;
        size_ = image.size();
        color_ = window.color;
        pictures_ = renderer.pictures().generation();
    }
    Compare(renderer, window);
    const ui::Area client = ui::Area::At(0, 0, size_.width(), size_.height());
    if (!valid_) {
        damage_.All(client);
        valid_ = true;
    } else {
        damage_.ClipTo(client);
    }
    if (damage_.empty() || image.isNull()) return;
    QPainter p(&image);
    for (const ui::Area& a : damage_)
        PaintArea(p, window, a);
}

int DevicePixelsPerGamePixel(int scale, double devicePixelRatio) {
    const long n = std::lround(std::max(1, scale) * devicePixelRatio);
    return static_cast<int>(std::max(1L, n));
}

void PaintClient(QPainter& p, const QImage& client, int n, QPoint origin, QSizeF widgetSize,
                 QColor surround) {
    const double ratio = p.deviceTransform().m11() > 0 ? p.deviceTransform().m11() : 1.0;
    const QRect device(0, 0, static_cast<int>(std::ceil(widgetSize.width() * ratio - 1e-9)),
                       static_cast<int>(std::ceil(widgetSize.height() * ratio - 1e-9)));
    p.save();
    // From here on one unit is one device pixel, so nothing is rounded twice.
    p.scale(1 / ratio, 1 / ratio);
    const QRect picture = client.isNull() ? QRect() : QRect(origin, client.size() * n);
    // Most often the picture covers the widget: no region to work out.
    if (!picture.contains(device)) {
        for (const QRect& r : QRegion(device) - QRegion(picture))
            p.fillRect(r, surround);
    }
    if (!picture.isEmpty()) {
        p.translate(origin);
        PaintEnlarged(p, client, n);
    }
    p.restore();
}

QImage Magnify(const QImage& source, int n) {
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
