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

void Shell::Paint(WindowEntry& w) {
    const ui::Window& window = *w.window;
    const int win = WindowId(w);
    page_begin(win, window.color.r, window.color.g, window.color.b);
    for (const ui::Element* e : window.elements) {
        if (e == nullptr || !e->Visible) continue;
        switch (e->kind) {
            case ui::ElementKind::Sprite: {
                const auto& s = static_cast<const ui::Sprite&>(*e);
                if (s.picture == nullptr || s.Width <= 0 || s.Height <= 0) break;
                page_sprite(PictureId(s.picture), s.Left, s.Top, s.Width, s.Height);
                break;
            }
            case ui::ElementKind::Label: {
                const auto& l = static_cast<const ui::Label&>(*e);
                auto& slot = labels_[&l];
                if (!slot) {
                    slot = std::make_unique<LabelEntry>();
                    slot->id = static_cast<int>(labels_.size()) - 1;
                }
                LabelEntry& t = *slot;
                // The page lays a label's letters out once per caption, font and size.
                if (t.width != l.Width || t.height != l.Height || t.caption != l.Caption ||
                    t.font.face != l.font.face || t.font.pixelHeight != l.font.pixelHeight ||
                    t.font.color != l.font.color || t.font.bold != l.font.bold ||
                    t.alignment != l.alignment || t.autoSize != l.AutoSize) {
                    t.caption = l.Caption;
                    t.font = l.font;
                    t.alignment = l.alignment;
                    t.autoSize = l.AutoSize;
                    t.width = l.Width;
                    t.height = l.Height;
                    page_label_layout(
                        t.id, t.caption.c_str(), t.font.face == ui::Font::Face::Arial ? 1 : 0,
                        t.font.pixelHeight, Rgb(t.font.color), t.font.bold ? 1 : 0,
                        AlignCode(t.alignment), t.autoSize ? 1 : 0, t.width, t.height);
                }
                page_label(t.id, l.Left, l.Top, l.asksForKey);
                break;
            }
            case ui::ElementKind::Bar: {
                const auto& b = static_cast<const ui::Bar&>(*e);
                if (b.Width <= 0 || b.Height <= 0) break;
                page_bar(b.Left, b.Top, b.Width, b.Height, Rgb(b.fill), b.outlined ? 1 : 0,
                         Rgb(b.outline));
                break;
            }
            case ui::ElementKind::Button:
                break;  // real buttons of the page
        }
    }
    page_end(win);
}

void Shell::Present() {
    if (main_ != nullptr) Paint(*main_);
}

}  // namespace ui::web
