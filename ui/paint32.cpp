#include "ui/paint32.h"

#include <algorithm>

namespace ui {
namespace {

void DrawSprite(Canvas32& c, PaintSource& source, const Sprite& s) {
    if (s.Width <= 0 || s.Height <= 0) return;
    const Pixels32* p = source.PictureFor(s.picture);
    if (p == nullptr) return;
    // The picture sits at the sprite's corner at its own size; the sprite's rectangle clips it.
    DrawOver(c, s.Left, s.Top, *p, std::min<int>(s.Width, p->width),
             std::min<int>(s.Height, p->height));
}

void DrawBar(Canvas32& c, const Bar& b) {
    if (b.Width <= 0 || b.Height <= 0) return;
    if (!b.outlined) {
        Fill(c, b.Left, b.Top, b.Width, b.Height, Opaque32(b.fill));
        return;
    }
    // A one-pixel pen inside the rectangle, the fill within it.
    Fill(c, b.Left, b.Top, b.Width, b.Height, Opaque32(b.outline));
    if (b.Width > 2 && b.Height > 2)
        Fill(c, b.Left + 1, b.Top + 1, b.Width - 2, b.Height - 2, Opaque32(b.fill));
}

// A premultiplied pixel laid over another, channel by channel.
std::uint32_t Blend(std::uint32_t over, std::uint32_t under) {
    const std::uint32_t a = over >> 24;
    if (a == 255) return over;
    if (a == 0) return under;
    const std::uint32_t keep = 255 - a;
    std::uint32_t out = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        const std::uint32_t s = (over >> shift) & 0xFF, d = (under >> shift) & 0xFF;
        out |= std::min<std::uint32_t>(255, s + (d * keep + 127) / 255) << shift;
    }
    return out;
}

}  // namespace

void Fill(Canvas32& c, int left, int top, int width, int height, std::uint32_t pixel) {
    const int x0 = std::max(0, left), y0 = std::max(0, top);
    const int x1 = std::min(c.width, left + width), y1 = std::min(c.height, top + height);
    for (int y = y0; y < y1; ++y)
        std::fill(c.data + y * c.stride + x0, c.data + y * c.stride + x1, pixel);
}

void DrawOver(Canvas32& c, int left, int top, const Pixels32& src, int width, int height) {
    width = std::min(width, src.width);
    height = std::min(height, src.height);
    const int x0 = std::max(0, left), y0 = std::max(0, top);
    const int x1 = std::min(c.width, left + width), y1 = std::min(c.height, top + height);
    for (int y = y0; y < y1; ++y) {
        const std::uint32_t* in = src.data + (y - top) * src.stride + (x0 - left);
        std::uint32_t* out = c.data + y * c.stride + x0;
        for (int x = x0; x < x1; ++x, ++in, ++out)
            *out = Blend(*in, *out);
    }
}

void PaintWindow(const Window& window, Canvas32& canvas, PaintSource& source) {
    Fill(canvas, 0, 0, canvas.width, canvas.height, Opaque32(window.color));
    for (const Element* e : window.elements) {
        if (e == nullptr || !e->Visible) continue;
        switch (e->kind) {
            case ElementKind::Sprite:
                DrawSprite(canvas, source, static_cast<const Sprite&>(*e));
                break;
            case ElementKind::Label: {
                int left = 0, top = 0;
                if (const Pixels32* text =
                        source.TextFor(static_cast<const Label&>(*e), left, top)) {
                    DrawOver(canvas, e->Left + left, e->Top + top, *text, text->width,
                             text->height);
                }
                break;
            }
            case ElementKind::Bar:
                DrawBar(canvas, static_cast<const Bar&>(*e));
                break;
            case ElementKind::Button:
                break;
        }
    }
}

}  // namespace ui
