#pragma once

#include <string>
#include <vector>

#include "ui/element.h"
#include "ui/qt/dispatch.h"

class QAction;
class QMenuBar;
class QWidget;

namespace ui::qt {

// A window's menu bar, built once from the core's menu tree; after every handler its
// actions are brought into line with the items again (caption, check mark, enabled). What
// each action was last told is kept beside it, so a mirror in which no item changed asks
// nothing of Qt.
class Menus {
  public:
    explicit Menus(Dispatcher dispatch) : dispatch_(std::move(dispatch)) {}

    void Build(QMenuBar* bar, const std::vector<ui::MenuItem*>& items);
    void Mirror();
    QAction* action(const ui::MenuItem& item) const;

  private:
    struct Entry {
        ui::MenuItem* item;
        QAction* action;
        std::string caption;
        bool checked = false;
        bool enabled = true;
        bool stale = true;  // the action may differ from the above: set it all again
    };
    void Add(QWidget* parentMenu, ui::MenuItem& item, bool topLevel);

    Dispatcher dispatch_;
    std::vector<Entry> entries_;
};

}  // namespace ui::qt
