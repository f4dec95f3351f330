#pragma once

#include <functional>
#include <vector>

#include "ui/element.h"
#include "ui/menu_mirror.h"

class QAction;
class QMenu;
class QMenuBar;

namespace ui::qt {

// The main window's menu bar as Qt actions, one per item of the shell core's menu mirror.
class Menus {
  public:
    // `click(id)` is told of a click of item `id`.
    explicit Menus(std::function<void(int id)> click) : click_(std::move(click)) {}

    void SetBar(QMenuBar* bar) { bar_ = bar; }
    void Add(int id, int parent, const ui::MenuItem& item, ui::MenuKind kind);
    void Set(int id, const ui::MenuItem& item, bool enabled);
    QAction* action(int id) const;

  private:
    std::function<void(int)> click_;
    QMenuBar* bar_ = nullptr;
    std::vector<QAction*> actions_;  // by id
    std::vector<QMenu*> menus_;      // by id: the submenu an item opens, else null
};

}  // namespace ui::qt
