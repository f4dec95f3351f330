/*
 * Paints a window's elements into a 32-bit canvas, either whole or just where they changed.
 * PaintWindow keeps nothing between calls and draws every visible element over the window's
 * colour. WindowPainter::Paint first decides whether its records still hold; Compare then turns
 * the elements into new records and gathers the damage, and PaintArea repaints each damaged area
 * from those records without asking the source again. The records keep pointers to the source's
 * pixels between calls, so those must stay alive until the source counts up a generation.
 */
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
    // A bar of one or two pixels in either direction is all outline; one of 5 by 4 gets a fill of
    // 3 by 2.
    if (b.Width > 2 && b.Height > 2)
        Fill(c, b.Left + 1, b.Top + 1, b.Width - 2, b.Height - 2, Opaque32(b.fill));
}

// A premultiplied pixel laid over another, channel by channel.
std::uint32_t Blend(std::uint32_t over, std::uint32_t under) {
    const std::uint32_t a = over >> 24;
    if (a == 255) return over;
    if (a == 0) return under;
    // The upper pixel is already multiplied by its alpha, so only the lower one is scaled.
    // 0x80808080 over opaque black gives keep = 127: each colour is 128 + 0 and the alpha 128 +
    // 127 = 255, so the result stays opaque. The 127 added before the division rounds to nearest,
    // and the cap at 255 keeps a channel from spilling into the next.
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
    // Nothing of the picture lies within the canvas's width; std::copy below needs a range that
    // does not run backwards. An empty height needs no test, as the loop then runs no rows.
    if (x0 >= x1) return;
    for (int y = y0; y < y1; ++y) {
        // Skips what the canvas cuts off at the left and top: with `left` at -3, x0 is 0 and
        // reading starts at column 3 of the picture.
        const std::uint32_t* in = src.data + (y - top) * src.stride + (x0 - left);
        std::uint32_t* out = c.data + y * c.stride + x0;
        if (src.opaque) {
            std::copy(in, in + (x1 - x0), out);
            continue;
        }
        if (src.oneBit) {
            // Without a branch per pixel: the top bit of the alpha says which one stays.
            for (int x = x0; x < x1; ++x, ++in, ++out) {
                // The signed shift spreads the top bit over the word: 0xFF102030 gives all ones
                // and takes the picture's pixel, an alpha of 0 gives zero and keeps the canvas's.
                // An alpha of 128 would be taken whole, so this holds only for `oneBit` pictures.
                const std::uint32_t take =
                    static_cast<std::uint32_t>(static_cast<std::int32_t>(*in) >> 31);
                *out = (*in & take) | (*out & ~take);
            }
            continue;
        }
        // The game's masks are one bit: a pixel is there or not, and only an odd one blends.
        for (int x = x0; x < x1; ++x, ++in, ++out) {
            const std::uint32_t a = *in >> 24;
            if (a == 255)
                *out = *in;
            else if (a != 0)
                *out = Blend(*in, *out);
        }
    }
}

namespace {

// Packs what a bar's colours depend on into one number: fill in bits 0 to 23, outline in 24 to 47,
// the outlined flag in bit 48. A red fill with a black outline gives 0x1000000FF0000. The alpha is
// dropped because Opaque32 makes it 255 for every colour.
std::uint64_t BarLook(const Bar& b) {
    return std::uint64_t{Opaque32(b.fill) & 0xFFFFFFu} |
           std::uint64_t{Opaque32(b.outline) & 0xFFFFFFu} << 24 | std::uint64_t{b.outlined} << 48;
}

// `source` placed with its top-left corner on (left, top), laid over the canvas inside `area`.
void DrawOverIn(Canvas32& c, int left, int top, const Pixels32& source, const Area& area) {
    const Area part = area & Area::At(left, top, source.width, source.height);
    if (part.empty()) return;
    // The part is presented as a small canvas of its own with the old stride, so DrawOver clips to
    // it. For a picture at (10, 10) and a part starting at (14, 12), reading begins at row 2,
    // column 4. The canvas's own edges are not checked here: `area` must already lie inside them.
    Canvas32 window{c.data + part.top * c.stride + part.left, part.width(), part.height(),
                    c.stride};
    const Pixels32 from{source.data + (part.top - top) * source.stride + (part.left - left),
                        part.width(),
                        part.height(),
                        source.stride,
                        source.opaque,
                        source.oneBit};
    DrawOver(window, 0, 0, from, part.width(), part.height());
}

void FillIn(Canvas32& c, const Area& a, std::uint32_t pixel) {
    if (!a.empty()) Fill(c, a.left, a.top, a.width(), a.height(), pixel);
}

}  // namespace

const WindowPainter::Letters& WindowPainter::LettersOf(const Label& label, Letters& t,
                                                       PaintSource& source) {
    // A null result is kept as well, so a label with nothing to draw is not asked for again until
    // its look changes.
    if (t.made && t.look.Shows(label)) return t;
    t.made = true;
    // Compare puts this count into the label's record, so letters made anew differ from the old
    // ones even when they fill the same box.
    ++t.generation;
    t.look = LabelLook::Of(label);
    t.left = t.top = 0;
    t.pixels = source.TextFor(label, t.left, t.top);
    return t;
}

void WindowPainter::Compare(const Window& window, PaintSource& source) {
    // Letters are kept by element index, so they are dropped together with the records when these
    // no longer fit the window.
    if (records_.Fit(window)) {
        letters_.assign(window.elements.size(), Letters{});
        valid_ = false;
    }
    const Area client = Area::At(0, 0, width_, height_);
    damage_.Clear();
    for (std::size_t i = 0; i < records_.size(); ++i) {
        const Element* e = window.elements[i];
        Painted now;
        if (e != nullptr && e->Visible) {
            switch (e->kind) {
                case ElementKind::Sprite: {
                    const auto& s = static_cast<const Sprite&>(*e);
                    if (s.Width <= 0 || s.Height <= 0 || s.picture == nullptr) break;
                    // The pixels the sprite showed last time, unless it took another picture;
                    // their size is kept beside them, so an unchanged sprite costs no visit.
                    const Painted& was = records_[i];
                    // While `valid_` is false the kept pointer may date from before the source
                    // changed its pixels, so the picture is asked for again.
                    if (was.content == s.picture && was.handle != nullptr && valid_) {
                        now.handle = was.handle;
                        now.handleWidth = was.handleWidth;
                        now.handleHeight = was.handleHeight;
                    } else if (const Pixels32* p = source.PictureFor(s.picture)) {
                        now.handle = p;
                        now.handleWidth = p->width;
                        now.handleHeight = p->height;
                    } else {
                        break;
                    }
                    // The picture sits at the sprite's corner at its own size; the sprite's
                    // rectangle clips it.
                    now.area = Area::At(s.Left, s.Top, std::min<int>(s.Width, now.handleWidth),
                                        std::min<int>(s.Height, now.handleHeight)) &
                               client;
                    now.content = s.picture;
                    break;
                }
                case ElementKind::Label: {
                    const Letters& t =
                        LettersOf(static_cast<const Label&>(*e), letters_[i], source);
                    if (t.pixels == nullptr) break;
                    now.area = Area::At(e->Left + t.left, e->Top + t.top, t.pixels->width,
                                        t.pixels->height) &
                               client;
                    now.look = t.generation;
                    now.handle = t.pixels;
                    break;
                }
                case ElementKind::Bar:
                    if (e->Width <= 0 || e->Height <= 0) break;
                    now.area = Area::At(e->Left, e->Top, e->Width, e->Height) & client;
                    now.look = BarLook(static_cast<const Bar&>(*e));
                    break;
                case ElementKind::Button:
                    break;  // the shell's own controls
            }
            // An element that the client area clips away entirely counts as not shown, and
            // PaintArea passes over it.
            now.shown = !now.area.empty();
        }
        // Reached for null and invisible elements too, so that one which has just gone is still
        // compared with its last record.
        PaintedElements::Note(records_[i], now, damage_);
    }
}

void WindowPainter::PaintArea(const Window& window, Canvas32& canvas, const Area& area) const {
    // Under an opaque picture that covers the whole area nothing shows: painting starts with
    // the last one (most often the field's ground), without the window's colour first.
    std::size_t first = records_.size();
    while (first > 0) {
        const Painted& r = records_[first - 1];
        // The kind is tested before the cast, since Compare gives a bar's record no pixels.
        if (r.shown && window.elements[first - 1]->kind == ElementKind::Sprite &&
            static_cast<const Pixels32*>(r.handle)->opaque && r.area.Contains(area))
            break;
        --first;
    }
    // The search leaves `first` one past the covering sprite: found at index 2, it stops at 3 and
    // painting starts at 2. That keeps a cover at index 0, which stops at 1, apart from none
    // found, which ends at 0 and needs the window's colour.
    if (first == 0)
        FillIn(canvas, area, Opaque32(window.color));
    else
        --first;
    for (std::size_t i = first; i < records_.size(); ++i) {
        const Painted& r = records_[i];
        if (!r.shown || !r.area.Meets(area)) continue;
        const Element& e = *window.elements[i];
        // The record's area is already cut to the sprite's rectangle and the client area, so this
        // overlap stays inside the canvas.
        const Area part = r.area & area;
        switch (e.kind) {
            case ElementKind::Sprite:
                DrawOverIn(canvas, e.Left, e.Top, *static_cast<const Pixels32*>(r.handle), part);
                break;
            case ElementKind::Label: {
                // Compare marks a label shown only when it has letters, so `pixels` is not null
                // here.
                const Letters& t = letters_[i];
                DrawOverIn(canvas, e.Left + t.left, e.Top + t.top, *t.pixels, part);
                break;
            }
            case ElementKind::Bar: {
                const auto& b = static_cast<const Bar&>(e);
                if (!b.outlined) {
                    FillIn(canvas, part, Opaque32(b.fill));
                    break;
                }
                // A one-pixel pen inside the rectangle, the fill within it.
                FillIn(canvas, part, Opaque32(b.outline));
                if (b.Width > 2 && b.Height > 2)
                    FillIn(canvas,
                           Area::At(b.Left + 1, b.Top + 1, b.Width - 2, b.Height - 2) & part,
                           Opaque32(b.fill));
                break;
            }
            case ElementKind::Button:
                break;
        }
    }
}

void WindowPainter::Paint(const Window& window, Canvas32& canvas, PaintSource& source) {
    // Only the canvas's size is compared, not its memory: after switching to another buffer of the
    // same size the caller has to call Forget(), or the undamaged parts keep whatever that buffer
    // held.
    if (canvas.width != width_ || canvas.height != height_ || !(window.color == color_) ||
        source.PixelsGeneration() != generation_) {
        valid_ = false;
        width_ = canvas.width;
        height_ = canvas.height;
        color_ = window.color;
        generation_ = source.PixelsGeneration();
    }
    if (source.LettersGeneration() != lettersGeneration_) {
        lettersGeneration_ = source.LettersGeneration();
        // Clearing the entries resets `made`, so Compare asks for the letters of each visible
        // label again.
        letters_.assign(letters_.size(), Letters{});
        valid_ = false;
    }
    Compare(window, source);
    const Area client = Area::At(0, 0, width_, height_);
    // `valid_` may turn true only after Compare, which reads it to decide whether kept pixels can
    // be reused.
    if (!valid_) {
        damage_.All(client);
        valid_ = true;
    } else {
        damage_.ClipTo(client);
    }
    // PaintArea begins each area with an opaque ground, so the soft edges of letters blend with
    // fresh pixels and not with their own earlier traces.
    for (const Area& a : damage_)
        PaintArea(window, canvas, a);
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
