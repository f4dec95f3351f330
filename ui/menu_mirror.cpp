/*
 * Numbers the items of a menu tree and from then on tells the platform's menu bar just what
 * differs from what it was last told. Build walks the tree and fills a table whose index is an
 * item's id; Mirror compares that table with the live items, and the lookups translate between ids
 * and items. The table holds bare pointers, so the items must outlive it.
 */
#include "ui/menu_mirror.h"

namespace ui {

void MenuMirror::Build(const std::vector<MenuItem*>& bar, MenuSink& sink) {
    for (MenuItem* item : bar) {
        if (item != nullptr) Add(*item, -1, sink);
    }
}

void MenuMirror::Add(MenuItem& item, int parent, MenuSink& sink) {
    const int id = static_cast<int>(items_.size());
    // An empty caption with `separator` set draws a line; a separator with a caption is an item.
    const MenuKind kind = item.separator && item.Caption.empty() ? MenuKind::Separator
                          : item.items.empty()                   ? MenuKind::Command
                                                                 : MenuKind::Submenu;
    // Recorded before the children are visited, so `id` is this item's index: a submenu of two
    // commands takes 0, 1 and 2.
    items_.push_back(Shown{&item, kind, {}});
    sink.AddMenuItem(id, parent, item, kind);
    for (MenuItem* child : item.items) {
        if (child != nullptr) Add(*child, id, sink);
    }
}

void MenuMirror::Mirror(MenuSink& sink) {
    for (std::size_t i = 0; i < items_.size(); ++i) {
        Shown& m = items_[i];
        if (m.kind == MenuKind::Separator) continue;
        const MenuItem& item = *m.item;
        const bool enabled = ShownEnabled(item, largest_zoom_);
        // `set` starts false, so the first Mirror sends every item but the separators.
        if (m.set && m.caption == item.Caption && m.checked == item.Checked && m.enabled == enabled)
            continue;
        m.set = true;
        m.caption = item.Caption;
        m.checked = item.Checked;
        m.enabled = enabled;
        sink.SetMenuItem(static_cast<int>(i), item, enabled);
    }
}

void MenuMirror::Touched(int id) {
    if (id >= 0 && id < static_cast<int>(items_.size()))
        items_[static_cast<std::size_t>(id)].set = false;
}

MenuItem* MenuMirror::item(int id) const {
    if (id < 0 || id >= static_cast<int>(items_.size())) return nullptr;
    return items_[static_cast<std::size_t>(id)].item;
}

int MenuMirror::IdOf(const MenuItem& item) const {
    for (std::size_t i = 0; i < items_.size(); ++i) {
        if (items_[i].item == &item) return static_cast<int>(i);
    }
    return -1;
}

}  // namespace ui
