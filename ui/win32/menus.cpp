/*
 * Builds a native menu from a tree of menu items and later copies changes in the tree to it. Build
 * walks the tree through Add, which records an Entry per item with what is shown now; Mirror
 * compares the items with those records and updates only what differs. Command ids are positions
 * in entries_ plus kFirstId, which is how Item gets back from a command to its item. The items are
 * held by pointer and must outlive the menu bar.
 */
#include "ui/win32/menus.h"

#include <algorithm>
#include <cstdlib>

#include "ui/win32/wide.h"

namespace ui::win32 {
namespace {

// "F1" .. "F24" as a virtual-key code; 0 for anything else.
WORD FunctionKey(const std::string& shortcut) {
    if (shortcut.size() < 2 || shortcut.size() > 3 || shortcut[0] != 'F') return 0;
    const int n = std::atoi(shortcut.c_str() + 1);
    // "F11" gives n = 11 and VK_F1 + 10, which is VK_F11. Letters after the F make atoi return 0,
    // so there is no key.
    return n >= 1 && n <= 24 ? static_cast<WORD>(VK_F1 + n - 1) : 0;
}

}  // namespace

MenuBar::~MenuBar() {
    if (accelerators_ != nullptr) DestroyAcceleratorTable(accelerators_);
    // The bar itself belongs to the window it is set on and goes with it.
}

std::wstring MenuBar::TextOf(const ui::MenuItem& item) {
    std::wstring text = Wide(item.Caption);
    // In a native menu the tab moves the shortcut into a column of its own.
    if (!item.shortcut.empty()) text += L"\t" + Wide(item.shortcut);
    return text;
}

HMENU MenuBar::Build(const std::vector<ui::MenuItem*>& items) {
    bar_ = CreateMenu();
    for (ui::MenuItem* item : items) {
        if (item != nullptr) Add(bar_, *item, true, false);
    }
    if (!accels_.empty())
        accelerators_ = CreateAcceleratorTableW(accels_.data(), static_cast<int>(accels_.size()));
    return bar_;
}

void MenuBar::Add(HMENU parent, ui::MenuItem& item, bool topLevel, bool radio) {
    const UINT position = static_cast<UINT>(GetMenuItemCount(parent));
    // The id is the index the entry is about to get: the third item added gets 1002. Each path
    // through Add must push exactly one entry, separators included, or Item would return the wrong
    // item.
    const UINT id = kFirstId + static_cast<UINT>(entries_.size());
    Entry e{&item, parent, position, id, radio, topLevel, TextOf(item), item.Checked, item.Enabled};
    MENUITEMINFOW info{};
    info.cbSize = sizeof info;
    if (item.separator && item.Caption.empty()) {
        info.fMask = MIIM_FTYPE | MIIM_ID;
        info.fType = MFT_SEPARATOR;
        info.wID = id;
        InsertMenuItemW(parent, position, TRUE, &info);
        entries_.push_back(e);
        return;
    }
    info.fMask = MIIM_FTYPE | MIIM_STRING | MIIM_ID | MIIM_STATE;
    info.fType = radio ? MFT_RADIOCHECK : MFT_STRING;
    info.wID = id;
    info.dwTypeData = e.text.data();
    info.fState =
        (item.Checked ? MFS_CHECKED : MFS_UNCHECKED) | (item.Enabled ? MFS_ENABLED : MFS_GRAYED);
    HMENU sub = nullptr;
    if (!item.items.empty()) {
        sub = CreatePopupMenu();
        info.fMask |= MIIM_SUBMENU;
        info.hSubMenu = sub;
    }
    InsertMenuItemW(parent, position, TRUE, &info);
    // Pushed before the children are added; otherwise the first child would be given the same id
    // as its parent.
    entries_.push_back(e);
    if (sub != nullptr) {
        // One checked item without a submenu is enough to give bullets to all such items here.
        // This is settled at build time; Mirror changes the check but not its shape.
        const bool choice = std::any_of(item.items.begin(), item.items.end(), [](auto* c) {
            return c != nullptr && c->Checked && c->items.empty();
        });
        for (ui::MenuItem* child : item.items) {
            if (child != nullptr) Add(sub, *child, false, choice && child->items.empty());
        }
    } else if (const WORD key = FunctionKey(item.shortcut); key != 0) {
        // The key sends the same id as the menu item, so Item resolves both alike.
        accels_.push_back(ACCEL{FVIRTKEY, key, static_cast<WORD>(id)});
    }
}

void MenuBar::Mirror(HWND window) {
    bool barChanged = false;
    for (Entry& e : entries_) {
        const ui::MenuItem& item = *e.item;
        if (item.separator && item.Caption.empty()) continue;
        std::wstring text = TextOf(item);
        if (text == e.text && item.Checked == e.checked && item.Enabled == e.enabled) continue;
        e.text = std::move(text);
        e.checked = item.Checked;
        e.enabled = item.Enabled;
        MENUITEMINFOW info{};
        info.cbSize = sizeof info;
        info.fMask = MIIM_STRING | MIIM_STATE;
        info.dwTypeData = e.text.data();
        info.fState =
            (e.checked ? MFS_CHECKED : MFS_UNCHECKED) | (e.enabled ? MFS_ENABLED : MFS_GRAYED);
        // Addressed by position, which holds as long as nothing is inserted into or removed from
        // the menu after Build.
        SetMenuItemInfoW(e.parent, e.position, TRUE, &info);
        barChanged = barChanged || e.topLevel;
    }
    // Windows does not redraw a visible bar by itself when its items change; submenus are drawn
    // when they open.
    if (barChanged && window != nullptr) DrawMenuBar(window);
}

ui::MenuItem* MenuBar::Item(UINT id) const {
    // With 7 entries the ids 1000 to 1006 are valid and 1007 gives null.
    if (id < kFirstId || id >= kFirstId + entries_.size()) return nullptr;
    return entries_[id - kFirstId].item;
}

}  // namespace ui::win32
