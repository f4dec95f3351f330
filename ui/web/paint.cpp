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

// Near changed rectangles go to the page as one: each costs a clip, a fill and a copy to the
// visible canvas of its own.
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
    if (w.whole) w.damage.All(client);
    w.whole = false;
    if (w.damage.empty() && !labelsChanged) return;
    w.damage.ClipTo(client);
    w.damage.Coarsen(kPixelsPerArea, 1);

    page_begin(win, window.color.r, window.color.g, window.color.b);
    for (const ui::Area& a : w.damage) {
        page_area(a.left, a.top, a.width(), a.height());
        for (std::size_t i = 0; i < window.elements.size(); ++i) {
            const ui::Painted& r = w.painted[i];
            if (!r.shown || !r.area.Meets(a)) continue;
            const ui::Element& e = *window.elements[i];
            switch (e.kind) {
                case ui::ElementKind::Sprite:
                    page_sprite(w.pictureIds[i], e.Left, e.Top, e.Width, e.Height);
                    break;
                case ui::ElementKind::Label:
                    page_label(w.labels[i].id, e.Left, e.Top);
                    break;
                case ui::ElementKind::Bar: {
                    const auto& b = static_cast<const ui::Bar&>(e);
                    page_bar(b.Left, b.Top, b.Width, b.Height, Rgb(b.fill), b.outlined ? 1 : 0,
                             Rgb(b.outline));
                    break;
                }
                case ui::ElementKind::Button:
                    break;
            }
        }
        page_area_end();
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

void Shell::Present() {
    if (main_ != nullptr) Paint(*main_);
}

}  // namespace ui::web
