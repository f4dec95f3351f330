#pragma once

// A window's elements, menu items and timers written down once, as tables in drawing order,
// and built by walking them. A row reaches its element through an accessor that names the
// window's member (the macros at the end), so the named members stay what the game uses.

#include <cstdint>
#include <cstdio>
#include <span>
#include <string_view>

#include "ui/element.h"

namespace ui {

struct Rect {
    int left = 0, top = 0, width = 0, height = 0;
};

inline constexpr bool kShown = true;
inline constexpr bool kHidden = false;

// What a row gives its element. Only the parts of the element's own kind are read.
struct Look {
    const char* name = nullptr;
    Rect rect;
    bool visible = kShown;
    std::int32_t tag = 0;
    // Sprite
    const char* picture = nullptr;  // the picture's name; none when null
    const char* hint = nullptr;
    // Sprite and label: a sprite sizes itself to its picture, a label to its one-line text.
    bool autoSize = false;
    // Label and button
    const char* caption = nullptr;
    Font font;
    Align alignment = Align::Left;
    int asksForKey = 0;  // label: see Label::asksForKey
    // Bar
    Color fill = colors::White;
    bool outlined = false;
    Color outline = colors::Black;
};

// The window itself at its design state: where it opens, how large its client area is.
struct WindowLook {
    const char* name = nullptr;
    const char* caption = nullptr;
    Rect screen;  // screen position and client size
    Color color = colors::Silver;
    bool visible = kHidden;
    bool alwaysOnTop = false;
};

void ApplyWindow(Window& w, const WindowLook& look);

using PictureLookup = const Picture* (*)(std::string_view name);

// Gives `e` the row's name, design rectangle, visibility and content.
void Apply(Element& e, const Look& look, const char* name, PictureLookup find);

// A row of a table that gives a copy of itself with one field changed, so that a table's rows
// read as their design: Pic(...).AutoSize().Picture("p1").
template <typename R>
struct TableRow {
    template <typename T, typename Of>
    constexpr R With(T Of::*field, T value) const {
        R r = static_cast<const R&>(*this);
        r.*field = value;
        return r;
    }
};

template <typename W>
struct Row : Look, TableRow<Row<W>> {
    using TableRow<Row<W>>::With;
    Element& (*element)(W&, int k) = nullptr;
    // A run of a numbered family: members first..last, named by the printf pattern `name` and
    // placed by `place`; a single element has no `place`.
    int first = 0, last = 0;
    Rect (*place)(int k) = nullptr;

    constexpr Row Tag(std::int32_t t) const { return With(&Look::tag, t); }
    constexpr Row Picture(const char* p) const { return With(&Look::picture, p); }
    constexpr Row Hint(const char* h) const { return With(&Look::hint, h); }
    constexpr Row AutoSize() const { return With(&Look::autoSize, true); }
    // A label that keeps its rectangle and breaks its text at spaces.
    constexpr Row Fixed() const { return With(&Look::autoSize, false); }
    constexpr Row Aligned(Align a) const { return With(&Look::alignment, a); }
    constexpr Row AsksFor(int key) const { return With(&Look::asksForKey, key); }
    constexpr Row Outline(Color c) const {
        return With(&Look::outlined, true).With(&Look::outline, c);
    }
};

template <typename W>
constexpr Row<W> Pic(Element& (*element)(W&, int), const char* name, Rect rect,
                     bool visible = kShown) {
    Row<W> r;
    r.element = element;
    r.name = name;
    r.rect = rect;
    r.visible = visible;
    return r;
}

// Sprites first..last of a family, named by `pattern` ("ant%02d") and placed by `place`.
template <typename W>
constexpr Row<W> Pics(Element& (*element)(W&, int), const char* pattern, int first, int last,
                      Rect (*place)(int k), bool visible = kShown) {
    Row<W> r = Pic(element, pattern, Rect{}, visible);
    r.first = first;
    r.last = last;
    r.place = place;
    return r;
}

// A label sizes itself to its text unless the row says Fixed().
template <typename W>
constexpr Row<W> Text(Element& (*element)(W&, int), const char* name, Rect rect, bool visible,
                      const char* caption, Font font) {
    return Pic(element, name, rect, visible)
        .With(&Look::caption, caption)
        .With(&Look::font, font)
        .With(&Look::autoSize, true);
}

template <typename W>
constexpr Row<W> Box(Element& (*element)(W&, int), const char* name, Rect rect, bool visible,
                     Color fill) {
    return Pic(element, name, rect, visible).With(&Look::fill, fill);
}

template <typename W>
constexpr Row<W> PushButton(Element& (*element)(W&, int), const char* name, Rect rect,
                            const char* caption) {
    return Pic(element, name, rect).With(&Look::caption, caption);
}

// Builds the window's elements in the table's order, which is the drawing order.
template <typename W>
void BuildElements(W& w, std::span<const Row<W>> rows, PictureLookup find) {
    for (const Row<W>& row : rows) {
        if (row.place == nullptr) {
            Element& e = row.element(w, 0);
            Apply(e, row, row.name, find);
            w.elements.push_back(&e);
            continue;
        }
        for (int k = row.first; k <= row.last; ++k) {
            Element& e = row.element(w, k);
            Look look = row;
            look.rect = row.place(k);
            char name[32];
            std::snprintf(name, sizeof name, row.name, k);
            Apply(e, look, name, find);
            w.elements.push_back(&e);
        }
    }
}

// One item of a menu bar, at its depth in the tree: 0 on the bar, 1 in a menu, 2 in a submenu.
template <typename W>
struct MenuRow : TableRow<MenuRow<W>> {
    using TableRow<MenuRow<W>>::With;
    MenuItem& (*item)(W&) = nullptr;
    const char* name = nullptr;
    int depth = 0;
    const char* caption = nullptr;  // none on a separator
    bool checked = false;
    bool radio = false;
    bool enabled = true;
    const char* shortcut = nullptr;
    int zoom = 0;  // see MenuItem::zoom

    constexpr MenuRow Checked() const { return With(&MenuRow::checked, true); }
    constexpr MenuRow Radio() const { return With(&MenuRow::radio, true); }
    constexpr MenuRow Disabled() const { return With(&MenuRow::enabled, false); }
    constexpr MenuRow Shortcut(const char* s) const { return With(&MenuRow::shortcut, s); }
    constexpr MenuRow Zoom(int z) const { return With(&MenuRow::zoom, z); }
};

template <typename W>
constexpr MenuRow<W> Item(MenuItem& (*item)(W&), const char* name, int depth, const char* caption) {
    MenuRow<W> r;
    r.item = item;
    r.name = name;
    r.depth = depth;
    r.caption = caption;
    return r;
}

template <typename W>
constexpr MenuRow<W> Separator(MenuItem& (*item)(W&), const char* name, int depth) {
    return Item(item, name, depth, nullptr);
}

void ApplyMenuItem(MenuItem& m, const char* name, const char* caption, bool checked, bool enabled,
                   const char* shortcut);

// Builds the menu bar: each row goes into the last row above it that is one level shallower.
template <typename W>
void BuildMenu(W& w, std::span<const MenuRow<W>> rows) {
    constexpr int kDeepest = 4;
    MenuItem* open[kDeepest] = {};
    for (const MenuRow<W>& row : rows) {
        MenuItem& m = row.item(w);
        ApplyMenuItem(m, row.name, row.caption, row.checked, row.enabled, row.shortcut);
        m.radio = row.radio;
        m.zoom = row.zoom;
        if (row.depth == 0) {
            w.menu.push_back(&m);
        } else {
            MenuItem* parent = open[row.depth - 1];
            parent->items.push_back(&m);
            m.parent = parent;
        }
        if (row.depth < kDeepest) open[row.depth] = &m;
    }
}

template <typename W>
struct TimerRow {
    Timer& (*timer)(W&) = nullptr;
    const char* name = nullptr;
    int interval = 0;
};

// Every timer starts disabled; the game enables them.
template <typename W>
void BuildTimers(W& w, std::span<const TimerRow<W>> rows) {
    for (const TimerRow<W>& row : rows) {
        Timer& t = row.timer(w);
        t.Name = row.name;
        t.Interval = row.interval;
        t.Enabled = false;
        w.timers.push_back(&t);
    }
}

template <typename W>
struct CueRow {
    Cue& (*cue)(W&) = nullptr;
    const char* name = nullptr;
};

template <typename W>
void BuildCues(W& w, std::span<const CueRow<W>> rows) {
    for (const CueRow<W>& row : rows) {
        Cue& c = row.cue(w);
        c.Name = row.name;
        w.cues.push_back(&c);
    }
}

template <typename W>
struct ControlRow {
    Control& (*control)(W&) = nullptr;
    const char* name = nullptr;
    const char* caption = nullptr;
    const char* keyName = "";
    int key = 0;
    ControlPlace place = ControlPlace::Action;
    bool whileAsked = false;
    MenuItem& (*command)(W&) = nullptr;
};

template <typename W>
void BuildControls(W& w, std::span<const ControlRow<W>> rows) {
    for (const ControlRow<W>& row : rows) {
        Control& c = row.control(w);
        c.Name = row.name;
        c.Caption = row.caption;
        c.keyName = row.keyName;
        c.key = row.key;
        c.place = row.place;
        c.whileAsked = row.whileAsked;
        c.command = row.command != nullptr ? &row.command(w) : nullptr;
        w.controls.push_back(&c);
    }
}

// The caption a table gives the element, menu item, control or window of that name; null when
// the tables give it none.
template <typename W>
const char* DesignCaption(const WindowLook& window, std::span<const Row<W>> rows,
                          std::span<const MenuRow<W>> menu, std::string_view name,
                          std::span<const ControlRow<W>> controls = {}) {
    if (name == window.name) return window.caption;
    for (const ControlRow<W>& row : controls) {
        if (name == row.name) return row.caption;
    }
    for (const Row<W>& row : rows) {
        if (row.place == nullptr && row.caption != nullptr && name == row.name) return row.caption;
    }
    for (const MenuRow<W>& row : menu) {
        if (row.caption != nullptr && name == row.name) return row.caption;
    }
    return nullptr;
}

}  // namespace ui

// Accessors for the rows. Each names a member of the window type `Catalogued`, which the file
// that declares the tables aliases, and only compiles for a member of the kind it says. A member
// of a numbered family is written with its index, kolo[2]; a whole run with UI_SPRITES(ant).
#define UI_SPRITE(member) \
    +[](Catalogued& w, int) -> ::ui::Element& { return static_cast<::ui::Sprite&>(w.member); }
#define UI_SPRITES(family) \
    +[](Catalogued& w, int k) -> ::ui::Element& { return static_cast<::ui::Sprite&>(w.family[k]); }
#define UI_LABEL(member) \
    +[](Catalogued& w, int) -> ::ui::Element& { return static_cast<::ui::Label&>(w.member); }
#define UI_BAR(member) \
    +[](Catalogued& w, int) -> ::ui::Element& { return static_cast<::ui::Bar&>(w.member); }
#define UI_BUTTON(member) \
    +[](Catalogued& w, int) -> ::ui::Element& { return static_cast<::ui::Button&>(w.member); }
#define UI_ITEM(member) +[](Catalogued& w) -> ::ui::MenuItem& { return w.member; }
#define UI_TIMER(member) +[](Catalogued& w) -> ::ui::Timer& { return w.member; }
#define UI_CUE(member) +[](Catalogued& w) -> ::ui::Cue& { return w.member; }
#define UI_CONTROL(member) +[](Catalogued& w) -> ::ui::Control& { return w.member; }
