#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "ui/element.h"
#include "ui/menu_mirror.h"

namespace ui::win32 {

// The main window's menu bar as a native menu, told by the menu mirror (ui/menu_mirror.h)
// what to show. A submenu's choices of one (radio items) have bullets for their checks.
// Items with a shortcut ("F1", "F2", "F11") get it in an accelerator table.
class MenuBar : public ui::MenuSink {
  public:
    // The command id of item 0; item `id` has kFirstId + id.
    static constexpr UINT kFirstId = 1000;

    MenuBar();
    ~MenuBar() override;
    MenuBar(const MenuBar&) = delete;
    MenuBar& operator=(const MenuBar&) = delete;

    void AddMenuItem(int id, int parent, const ui::MenuItem& item, ui::MenuKind kind) override;
    void SetMenuItem(int id, const ui::MenuItem& item, bool enabled) override;
    // The window the bar is set on, redrawn when an item of the bar itself changes.
    void SetWindow(HWND window) { window_ = window; }
    // The item a WM_COMMAND names; null for any other command.
    const ui::MenuItem* Item(UINT command) const;
    // Made once every item is there.
    HACCEL accelerators();
    HMENU menu() const { return bar_; }

  private:
    struct Entry {
        const ui::MenuItem* item;
        HMENU parent;
        UINT position;
        bool topLevel;
        HMENU sub;          // the submenu it opens, if any
        std::wstring text;  // as shown: caption, then a tab and the shortcut
    };
    static std::wstring TextOf(const ui::MenuItem& item);
    static UINT StateOf(bool checked, bool enabled);

    HMENU bar_ = nullptr;
    HWND window_ = nullptr;
    HACCEL accelerators_ = nullptr;
    bool accelerators_made_ = false;
    std::vector<ACCEL> accels_;
    std::vector<Entry> entries_;  // by id
};

}  // namespace ui::win32
