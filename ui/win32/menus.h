#pragma once

#include <windows.h>

#include <functional>
#include <string>
#include <vector>

#include "ui/element.h"

namespace ui::win32 {

// The main window's menu bar, built once from the game's menu tree as a native menu, and
// brought into line with the tree (captions, check marks, greyed items) after every handler.
// A submenu whose items include a checked one is a choice of one: its checks are bullets.
// Items with a shortcut ("F1", "F2", "F11") get it in an accelerator table.
class MenuBar {
  public:
    static constexpr UINT kFirstId = 1000;

    ~MenuBar();
    HMENU Build(const std::vector<ui::MenuItem*>& items);
    void Mirror(HWND window);
    // The item a WM_COMMAND names; null for any other command.
    ui::MenuItem* Item(UINT id) const;
    HACCEL accelerators() const { return accelerators_; }
    HMENU menu() const { return bar_; }

  private:
    struct Entry {
        ui::MenuItem* item;
        HMENU parent;
        UINT position;
        UINT id;
        bool radio;
        bool topLevel;
        std::wstring text;  // as shown: caption, then a tab and the shortcut
        bool checked;
        bool enabled;
    };
    void Add(HMENU parent, ui::MenuItem& item, bool topLevel, bool radio);
    static std::wstring TextOf(const ui::MenuItem& item);

    HMENU bar_ = nullptr;
    HACCEL accelerators_ = nullptr;
    std::vector<ACCEL> accels_;
    std::vector<Entry> entries_;
};

}  // namespace ui::win32
