#include <algorithm>
#include <string>

#include "ui/web/page_calls.h"
#include "ui/web/shell.h"
#include "ui/web/shell_entries.h"

// Painting a window: its elements in drawing order, as calls of the page.
namespace ui::web {
namespace {

int Rgb(ui::Color c) {
    return (c.r << 16) | (c.g << 8) | c.b;
}

int AlignCode(ui::Align a) {
    switch (a) {
        case ui::Align::Center:
            return 1;
        case ui::Align::Right:
            return 2;
        case ui::Align::Left:
            break;
    }
    return 0;
}

}  // namespace

int Shell::PictureId(const ui::Picture* picture) {
    auto it = pictures_.find(picture);
    if (it != pictures_.end()) return it->second;
    const int id = static_cast<int>(pictures_.size());
    pictures_.emplace(picture, id);
    const std::string name(picture->name);
    page_picture(id, name.c_str(), picture->kind == ui::Picture::Kind::Masked ? 1 : 0);
    return id;
}

// Near changed rectangles go to the page as one: each costs a putImageData of its own, worth
// about this many pixels (in play, fewer or more of them a frame took the page longer).
constexpr long long kPixelsPerArea = 4096;

void Shell::Paint(WindowEntry& w) {
    const ui::Window& window = *w.window;
    const int win = WindowId(w);
    if (w.painted.Fit(window)) {
        w.pictureIds.assign(window.elements.size(), -1);
        w.labels.assign(window.elements.size(), LabelEntry{});
        w.whole = true;
    }
    if (!(w.color == window.color)) {
        w.color = window.color;
        w.whole = true;
    }
    // Every element against what it showed when last painted: only what moved, changed,
    // showed or hid is painted again, in its old place and its new one.
    const ui::Area client = ui::Area::At(0, 0, window.ClientWidth, window.ClientHeight);
    bool labelsChanged = w.whole;
    w.damage.Clear();
    for (std::size_t i = 0; i < window.elements.size(); ++i) {
        const ui::Element* e = window.elements[i];
        ui::Painted now;
        if (e != nullptr && e->Visible) {
            switch (e->kind) {
                case ui::ElementKind::Sprite: {
                    const auto& s = static_cast<const ui::Sprite&>(*e);
                    if (s.picture == nullptr || s.Width <= 0 || s.Height <= 0) break;
                    // The page's number of the picture is looked up only when it changed.
                    if (w.painted[i].content != s.picture) w.pictureIds[i] = PictureId(s.picture);
                    now.area = ui::Area::At(s.Left, s.Top, std::min<int>(s.Width, s.picture->width),
                                            std::min<int>(s.Height, s.picture->height)) &
                               client;
                    now.content = s.picture;
                    break;
                }
                case ui::ElementKind::Label: {
                    const auto& l = static_cast<const ui::Label&>(*e);
                    LabelEntry& t = w.labels[i];
                    // The page lays a label's letters out once per caption, font and size.
                    if (t.id < 0 || !t.look.Shows(l)) {
                        if (t.id < 0) t.id = labels_++;
                        t.look = ui::LabelLook::Of(l);
                        const ui::LabelLook& k = t.look;
                        ++t.generation;
                        int rect[5] = {};
                        page_label_layout(
                            t.id, k.caption.c_str(), k.font.face == ui::Font::Face::Arial ? 1 : 0,
                            k.font.pixelHeight, Rgb(k.font.color), k.font.bold ? 1 : 0,
                            AlignCode(k.alignment), k.autoSize ? 1 : 0, k.width, k.height, rect);
                        t.left = rect[0];
                        t.top = rect[1];
                        t.letters = rect[4] != 0;
                        t.rectWidth = rect[2];
                        t.rectHeight = rect[3];
                    }
                    if (!t.letters) break;
                    now.area =
                        ui::Area::At(l.Left + t.left, l.Top + t.top, t.rectWidth, t.rectHeight) &
                        client;
                    now.look = t.generation | static_cast<std::uint64_t>(l.asksForKey) << 32;
                    break;
                }
                case ui::ElementKind::Bar: {
                    const auto& b = static_cast<const ui::Bar&>(*e);
                    if (b.Width <= 0 || b.Height <= 0) break;
                    now.area = ui::Area::At(b.Left, b.Top, b.Width, b.Height) & client;
                    now.look = static_cast<std::uint64_t>(Rgb(b.fill)) |
                               static_cast<std::uint64_t>(Rgb(b.outline)) << 24 |
                               static_cast<std::uint64_t>(b.outlined) << 48;
                    break;
                }
                case ui::ElementKind::Button:
                    break;  // real buttons of the page
            }
            now.shown = !now.area.empty();
        }
        const ui::Painted before = w.painted[i];
        ui::PaintedElements::Note(w.painted[i], now, w.damage);
        if (e != nullptr && e->kind == ui::ElementKind::Label &&
            !(before.shown == now.shown && before.area == now.area && before.look == now.look))
            labelsChanged = true;
    }
    const bool wasWhole = w.whole;
    if (w.whole) w.damage.All(client);
    w.whole = false;
    if (w.damage.empty() && !labelsChanged) return;
    w.damage.ClipTo(client);
    w.damage.Coarsen(kPixelsPerArea, 1);

    // The picture is painted here, in WebAssembly, by the painter the other shells share;
    // the page is handed only the rectangles that changed, as ImageData of the one buffer.
    const auto width = static_cast<std::size_t>(window.ClientWidth);
    const auto height = static_cast<std::size_t>(window.ClientHeight);
    if (w.pixels.size() != width * height) {
        w.pixels.assign(width * height, 0);
        w.rgba.assign(width * height, 0);
        w.painter.Forget();
    }
    if (wasWhole) w.painter.Forget();
    ui::Canvas32 canvas{w.pixels.data(), window.ClientWidth, window.ClientHeight,
                        window.ClientWidth};
    if (!source_) {
        source_ = std::make_unique<Source>();
        source_->shell = this;
    }
    source_->painting = &w;
    w.painter.Paint(window, canvas, *source_);
    source_->painting = nullptr;
    ui::Damage shown = w.painter.damage();
    shown.Coarsen(kPixelsPerArea, 1);

    page_begin(win, window.color.r, window.color.g, window.color.b);
    for (const ui::Area& a : shown) {
        for (int y = a.top; y < a.bottom; ++y) {
            const std::size_t row = static_cast<std::size_t>(y) * width;
            const std::uint32_t* in = w.pixels.data() + row;
            std::uint32_t* out = w.rgba.data() + row;
            // 0xAARRGGBB to the bytes R, G, B, A in memory.
            for (int x = a.left; x < a.right; ++x) {
                const std::uint32_t p = in[x];
                out[x] = (p & 0xFF00FF00u) | ((p >> 16) & 0xFFu) | ((p & 0xFFu) << 16);
            }
        }
        page_put(w.rgba.data(), window.ClientWidth, window.ClientHeight, a.left, a.top, a.width(),
                 a.height());
    }
    // What the labels on show say and where, and which keys they ask for: told again only
    // when a label changed.
    if (labelsChanged) {
        page_labels_shown();
        for (std::size_t i = 0; i < window.elements.size(); ++i) {
            const ui::Element* e = window.elements[i];
            if (e == nullptr || e->kind != ui::ElementKind::Label || !w.painted[i].shown) continue;
            const auto& l = static_cast<const ui::Label&>(*e);
            page_label_shown(w.labels[i].id, l.Left, l.Top, l.asksForKey);
        }
    }
    page_end(win);
}

const ui::Pixels32* Shell::Source::PictureFor(const ui::Picture* picture) {
    if (picture == nullptr || picture->width <= 0 || picture->height <= 0) return nullptr;
    auto [it, made] = pictures.try_emplace(picture);
    Kept& k = it->second;
    if (made) {
        k.words.assign(static_cast<std::size_t>(picture->width) * picture->height, 0);
        page_picture_pixels(shell->PictureId(picture), k.words.data(), picture->width,
                            picture->height);
        const bool opaque = std::all_of(k.words.begin(), k.words.end(),
                                        [](std::uint32_t p) { return (p >> 24) == 255; });
        k.pixels =
            ui::Pixels32{k.words.data(), picture->width, picture->height, picture->width, opaque};
    }
    return k.pixels.data != nullptr ? &k.pixels : nullptr;
}

const ui::Pixels32* Shell::Source::TextFor(const ui::Label& label, int& left, int& top) {
    // The page laid the letters out just before, in Paint(): they are on its layer now.
    const auto& elements = painting->window->elements;
    const auto at = std::find(elements.begin(), elements.end(), &label);
    if (at == elements.end()) return nullptr;
    const LabelEntry& t = painting->labels[static_cast<std::size_t>(at - elements.begin())];
    if (t.id < 0 || !t.letters || t.rectWidth <= 0 || t.rectHeight <= 0) return nullptr;
    Kept& k = letters[t.id];
    k.words.assign(static_cast<std::size_t>(t.rectWidth) * t.rectHeight, 0);
    page_label_pixels(t.id, k.words.data());
    k.pixels = ui::Pixels32{k.words.data(), t.rectWidth, t.rectHeight, t.rectWidth, false};
    left = t.left;
    top = t.top;
    return &k.pixels;
}

void Shell::Present() {
    if (main_ != nullptr) Paint(*main_);
}

}  // namespace ui::web
