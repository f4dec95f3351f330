/*
 * Copies rows of the design tables into live elements, windows and menu items. The builder
 * templates in the header walk the tables and call Apply and ApplyMenuItem for each row, then link
 * the results into the window. Null texts in element and menu rows mean the target keeps what it
 * has.
 */
#include "ui/catalogue.h"

namespace ui {

// The name comes separately because a family's row holds a printf pattern in look.name, not the
// finished name.
void Apply(Element& e, const Look& look, const char* name, PictureLookup find) {
    e.Name = name;
    e.SetBounds(look.rect.left, look.rect.top, look.rect.width, look.rect.height);
    e.Visible = look.visible;
    e.Tag = look.tag;
    // The constructors set kind, which is what makes the downcasts below valid.
    switch (e.kind) {
        case ElementKind::Sprite: {
            auto& s = static_cast<Sprite&>(e);
            // Set before the picture, so an auto-size sprite takes the picture's size.
            s.AutoSize = look.autoSize;
            if (look.hint != nullptr) s.Hint = look.hint;
            // With AutoSize set, the picture's size replaces the row's: a 32 by 32 rectangle with
            // a 20 by 16 picture ends as 20 by 16.
            if (look.picture != nullptr) s.SetPicture(find(look.picture));
            break;
        }
        case ElementKind::Label: {
            auto& l = static_cast<Label&>(e);
            if (look.caption != nullptr) l.Caption = look.caption;
            l.font = look.font;
            l.alignment = look.alignment;
            l.AutoSize = look.autoSize;
            l.asksForKey = look.asksForKey;
            break;
        }
        case ElementKind::Bar: {
            auto& b = static_cast<Bar&>(e);
            b.fill = look.fill;
            b.outlined = look.outlined;
            b.outline = look.outline;
            break;
        }
        case ElementKind::Button:
            if (look.caption != nullptr) static_cast<Button&>(e).Caption = look.caption;
            break;
    }
}

void ApplyWindow(Window& w, const WindowLook& look) {
    // Name and caption are copied without a null check, so a window's look must give both.
    w.Name = look.name;
    w.Caption = look.caption;
    w.ScreenLeft = static_cast<std::int16_t>(look.screen.left);
    w.ScreenTop = static_cast<std::int16_t>(look.screen.top);
    w.ClientWidth = static_cast<std::int16_t>(look.screen.width);
    w.ClientHeight = static_cast<std::int16_t>(look.screen.height);
    w.color = look.color;
    w.Visible = look.visible;
    w.AlwaysOnTop = look.alwaysOnTop;
}

void ApplyMenuItem(MenuItem& m, const char* name, const char* caption, bool checked, bool enabled,
                   const char* shortcut) {
    m.Name = name;
    // Only a null caption makes a separator; an empty string does not.
    m.separator = caption == nullptr;
    if (caption != nullptr) m.Caption = caption;
    m.Checked = checked;
    m.Enabled = enabled;
    if (shortcut != nullptr) m.shortcut = shortcut;
}

}  // namespace ui
