/*
 * Turns a tree of menu items into Qt actions and later copies the items' state onto them. Build
 * walks the tree through Add, which records an entry pairing item and action; Mirror and action()
 * work from those entries. Add sets neither check mark nor enabled state, so these reach Qt only
 * with the first Mirror. A click marks its entry stale and hands the item's Click to the
 * dispatcher.
 */
#include "ui/qt/menus.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>

#include "ui/qt/convert.h"

namespace ui::qt {

void Menus::Build(QMenuBar* bar, const std::vector<ui::MenuItem*>& items) {
    for (ui::MenuItem* item : items) {
        if (item != nullptr) Add(bar, *item, true);
    }
}

void Menus::Add(QWidget* parentMenu, ui::MenuItem& item, bool topLevel) {
    QAction* action = nullptr;
    if (item.separator && item.Caption.empty()) {
        action = static_cast<QMenu*>(parentMenu)->addSeparator();
        entries_.push_back(Entry{&item, action, {}});
        return;
    }
    if (!item.items.empty()) {
        QMenu* sub = topLevel ? static_cast<QMenuBar*>(parentMenu)->addMenu(Utf8(item.Caption))
                              : static_cast<QMenu*>(parentMenu)->addMenu(Utf8(item.Caption));
        action = sub->menuAction();
        for (ui::MenuItem* child : item.items) {
            if (child != nullptr) Add(sub, *child, false);
        }
    } else {
        action = topLevel ? static_cast<QMenuBar*>(parentMenu)->addAction(Utf8(item.Caption))
                          : static_cast<QMenu*>(parentMenu)->addAction(Utf8(item.Caption));
        if (!item.shortcut.empty()) {
            action->setShortcut(QKeySequence(Utf8(item.shortcut)));
            action->setShortcutContext(Qt::WindowShortcut);
        }
        // The entry is pushed below, so the current size is its index. An index stays right when
        // the vector grows and moves its entries; a pointer would not.
        const std::size_t index = entries_.size();
        // The lambda keeps `this` and a reference to the item, so both must outlive the action's
        // last click.
        QObject::connect(action, &QAction::triggered, [this, &item, index] {
            // Qt may have toggled the check mark by itself.
            entries_[index].stale = true;
            dispatch_([&item] { item.Click(); });
        });
    }
    // Keeps Qt on macOS from moving an action to the application menu because of its text.
    action->setMenuRole(QAction::NoRole);
    entries_.push_back(Entry{&item, action, item.Caption});
}

void Menus::Mirror() {
    for (Entry& m : entries_) {
        const ui::MenuItem& item = *m.item;
        // Stale matters when the game's state did not change: if Checked stays true while Qt's
        // click cleared the mark, the cached values still match.
        if (!m.stale && m.caption == item.Caption && m.checked == item.Checked &&
            m.enabled == item.Enabled) {
            continue;
        }
        if (m.caption != item.Caption) {
            m.caption = item.Caption;
            m.action->setText(Utf8(item.Caption));
        }
        m.checked = item.Checked;
        m.enabled = item.Enabled;
        m.stale = false;
        // Only a checked item is checkable, so unchecked ones show no empty box; a click
        // that Qt toggled is set back to what the game says.
        if (m.action->isCheckable() != item.Checked) m.action->setCheckable(item.Checked);
        // This emits toggled, not triggered, so mirroring never runs Click.
        if (m.action->isChecked() != item.Checked) m.action->setChecked(item.Checked);
        if (m.action->isEnabled() != item.Enabled) m.action->setEnabled(item.Enabled);
    }
}

QAction* Menus::action(const ui::MenuItem& item) const {
    for (const Entry& m : entries_) {
        if (m.item == &item) return m.action;
    }
    // Null for an item that Build did not reach.
    return nullptr;
}

}  // namespace ui::qt
