/*
 * Builds a native Windows menu from items handed over one at a time and keeps them in step with
 * the game's menu. Each item gets a record under its id, holding the menu it sits in and its
 * position there, and later updates go through that record. A click or a shortcut comes back as a
 * command number, which maps to the id by a fixed offset. Shortcuts gather while items are added
 * and become one accelerator table on first request.
 */
#include "ui/win32/menus.h"

#include <cstdlib>

#include "ui/win32/wide.h"

namespace ui::win32 {
namespace {

// "F1" .. "F24" as a virtual-key code; 0 for anything else.
WORD FunctionKey(const std::string& shortcut) {
    if (shortcut.size() < 2 || shortcut.size() > 3 || shortcut[0] != 'F') return 0;
    // "F11" gives 11 and so VK_F1 + 10; "F0" and "F25" fall outside the range and give 0, meaning
    // no accelerator.
    const int n = std::atoi(shortcut.c_str() + 1);
    return n >= 1 && n <= 24 ? static_cast<WORD>(VK_F1 + n - 1) : 0;
}

}  // namespace

MenuBar::MenuBar() : bar_(CreateMenu()) {}

MenuBar::~MenuBar() {
    if (accelerators_ != nullptr) DestroyAcceleratorTable(accelerators_);
    // The bar itself belongs to the window it is set on and goes with it.
}

std::wstring MenuBar::TextOf(const ui::MenuItem& item) {
    std::wstring text = Wide(item.Caption);
    // In a native menu the tab sets the shortcut in a column of its own.
    if (!item.shortcut.empty()) text += L"\t" + Wide(item.shortcut);
    return text;
}

UINT MenuBar::StateOf(bool checked, bool enabled) {
    return (checked ? MFS_CHECKED : MFS_UNCHECKED) | (enabled ? MFS_ENABLED : MFS_GRAYED);
}

void MenuBar::AddMenuItem(int id, int parent, const ui::MenuItem& item, ui::MenuKind kind) {
    HMENU in = parent >= 0 ? entries_[static_cast<std::size_t>(parent)].sub : bar_;
    // The count before inserting is the index the new item gets. SetMenuItem addresses the item by
    // it later, which holds because items are appended and never removed.
    const UINT position = static_cast<UINT>(GetMenuItemCount(in));
    const UINT command = kFirstId + static_cast<UINT>(id);
    Entry e{&item, in, position, parent < 0, nullptr, TextOf(item)};
    MENUITEMINFOW info{};
    info.cbSize = sizeof info;
    info.wID = command;
    if (kind == ui::MenuKind::Separator) {
        info.fMask = MIIM_FTYPE | MIIM_ID;
        info.fType = MFT_SEPARATOR;
    } else {
        // The element model says which items are one of a group of choices.
        const bool radio = parent >= 0 && item.radio && kind == ui::MenuKind::Command;
        info.fMask = MIIM_FTYPE | MIIM_STRING | MIIM_ID | MIIM_STATE;
        info.fType = radio ? MFT_RADIOCHECK : MFT_STRING;
        info.dwTypeData = e.text.data();
        info.fState = StateOf(item.Checked, item.Enabled);
        if (kind == ui::MenuKind::Submenu) {
            e.sub = CreatePopupMenu();
            info.fMask |= MIIM_SUBMENU;
            info.hSubMenu = e.sub;
        } else if (const WORD key = FunctionKey(item.shortcut); key != 0) {
            // The accelerator carries the item's own command id, so the key arrives as the same
            // WM_COMMAND as a click.
            accels_.push_back(ACCEL{FVIRTKEY, key, static_cast<WORD>(command)});
        }
    }
    InsertMenuItemW(in, position, TRUE, &info);
    // Makes the new entry land at index `id`: skipped ids leave blank entries, and entries from
    // `id` upwards would be dropped, so ids must come in ascending order.
    entries_.resize(static_cast<std::size_t>(id));
    entries_.push_back(std::move(e));
    if (parent < 0 && window_ != nullptr) DrawMenuBar(window_);
}

void MenuBar::SetMenuItem(int id, const ui::MenuItem& item, bool enabled) {
    if (id < 0 || id >= static_cast<int>(entries_.size())) return;
    Entry& e = entries_[static_cast<std::size_t>(id)];
    e.text = TextOf(item);
    MENUITEMINFOW info{};
    info.cbSize = sizeof info;
    // Type, id and submenu are left out of the mask, so a bullet or an attached submenu survives
    // the update.
    info.fMask = MIIM_STRING | MIIM_STATE;
    info.dwTypeData = e.text.data();
    info.fState = StateOf(item.Checked, enabled);
    SetMenuItemInfoW(e.parent, e.position, TRUE, &info);
    if (e.topLevel && window_ != nullptr) DrawMenuBar(window_);
}

const ui::MenuItem* MenuBar::Item(UINT command) const {
    if (command < kFirstId || command >= kFirstId + entries_.size()) return nullptr;
    return entries_[command - kFirstId].item;
}

HACCEL MenuBar::accelerators() {
    // The flag, not the handle, records that the table was made, since with no shortcuts the
    // handle stays null. Shortcuts added after the first call do not get in.
    if (!accelerators_made_) {
        accelerators_made_ = true;
        if (!accels_.empty())
            accelerators_ =
                CreateAcceleratorTableW(accels_.data(), static_cast<int>(accels_.size()));
    }
    return accelerators_;
}

}  // namespace ui::win32
