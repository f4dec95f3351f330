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

// The picture is painted here, in WebAssembly, by the painter the other shells share; the
// page is handed only the rectangles that changed, as ImageData of the one buffer.
void Shell::Paint(WindowEntry& w) {
    const ui::Window& window = *w.window;
    const auto width = static_cast<std::size_t>(window.ClientWidth);
    const auto height = static_cast<std::size_t>(window.ClientHeight);
    if (w.pixels.size() != width * height) {
        w.pixels.assign(width * height, 0);
        w.rgba.assign(width * height, 0);
        w.whole = true;
    }
    if (w.whole) w.painter.Forget();
    w.whole = false;
    ui::Canvas32 canvas{w.pixels.data(), window.ClientWidth, window.ClientHeight,
                        window.ClientWidth};
    if (!source_) {
        source_ = std::make_unique<Source>();
        source_->shell = this;
    }
    w.painter.Paint(window, canvas, *source_);
    const bool labelsChanged = LabelsChanged(w);
    if (w.painter.damage().empty() && !labelsChanged) return;
    ui::Damage shown = w.painter.damage();
    shown.Coarsen(kPixelsPerArea, 1);

    page_begin(w.id, window.color.r, window.color.g, window.color.b);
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
        for (const auto& [id, generation, left, top, asks] : w.labelsShown)
            page_label_shown(static_cast<int>(id), static_cast<int>(left), static_cast<int>(top),
                             static_cast<int>(asks));
    }
    page_end(w.id);
}

bool Shell::LabelsChanged(WindowEntry& w) {
    const auto& elements = w.window->elements;
    std::size_t n = 0;
    bool changed = false;
    for (std::size_t i = 0; i < elements.size(); ++i) {
        const ui::Element* e = elements[i];
        if (e == nullptr || e->kind != ui::ElementKind::Label || !w.painter.Shows(i)) continue;
        const auto& l = static_cast<const ui::Label&>(*e);
        const LabelEntry& t = source_->labels[&l];
        const std::array<std::int64_t, 5> now{t.id, t.generation, l.Left, l.Top, l.asksForKey};
        if (n == w.labelsShown.size()) {
            w.labelsShown.push_back(now);
            changed = true;
        } else if (w.labelsShown[n] != now) {
            w.labelsShown[n] = now;
            changed = true;
        }
        ++n;
    }
    if (n != w.labelsShown.size()) {
        w.labelsShown.resize(n);
        changed = true;
    }
    return changed;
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

const ui::Pixels32* Shell::Source::TextFor(const ui::Label& l, int& left, int& top) {
    // The page lays a label's letters out once per caption, font and size: the painter asks
    // only then.
    LabelEntry& t = labels[&l];
    if (t.id < 0) t.id = shell->labels_++;
    ++t.generation;
    int rect[5] = {};
    page_label_layout(t.id, l.Caption.c_str(), l.font.face == ui::Font::Face::Arial ? 1 : 0,
                      l.font.pixelHeight, Rgb(l.font.color), l.font.bold ? 1 : 0,
                      AlignCode(l.alignment), l.AutoSize ? 1 : 0, l.Width, l.Height, rect);
    t.left = rect[0];
    t.top = rect[1];
    t.rectWidth = rect[2];
    t.rectHeight = rect[3];
    t.letters = rect[4] != 0;
    if (!t.letters || t.rectWidth <= 0 || t.rectHeight <= 0) return nullptr;
    Kept& k = letters[t.id];
    k.words.assign(static_cast<std::size_t>(t.rectWidth) * t.rectHeight, 0);
    page_label_pixels(t.id, k.words.data());
    k.pixels = ui::Pixels32{k.words.data(), t.rectWidth, t.rectHeight, t.rectWidth, false};
    left = t.left;
    top = t.top;
    return &k.pixels;
}

}  // namespace ui::web
