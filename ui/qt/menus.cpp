/*
 * Keeps Qt actions in step with the game's menu items, matched by a numeric id. Add builds the
 * action for an item once and files it under its id, Set later copies the item's current state
 * onto it, and a click travels back as the bare id. SetBar has to come before the first top-level
 * item.
 */
#include "ui/qt/menus.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>

#include "ui/qt/convert.h"

namespace ui::qt {

// A parent below 0, or one that opens no submenu, puts the item on the bar itself. A parent must
// be added before its children.
void Menus::Add(int id, int parent, const ui::MenuItem& item, ui::MenuKind kind) {
    using Kind = ui::MenuKind;
    QMenu* in = parent >= 0 ? menus_[static_cast<std::size_t>(parent)] : nullptr;
    QAction* action = nullptr;
    QMenu* sub = nullptr;
    if (kind == Kind::Separator) {
        action = in != nullptr ? in->addSeparator() : bar_->addSeparator();
    } else if (kind == Kind::Submenu) {
        sub = in != nullptr ? in->addMenu(Utf8(item.Caption)) : bar_->addMenu(Utf8(item.Caption));
        action = sub->menuAction();
    } else {
        action =
            in != nullptr ? in->addAction(Utf8(item.Caption)) : bar_->addAction(Utf8(item.Caption));
        if (!item.shortcut.empty()) {
            action->setShortcut(QKeySequence(Utf8(item.shortcut)));
            action->setShortcutContext(Qt::WindowShortcut);
        }
        QObject::connect(action, &QAction::triggered, [this, id] { click_(id); });
    }
    action->setMenuRole(QAction::NoRole);
    // Ids must arrive in rising order: adding 2 after 5 would cut both lists from six entries to
    // three.
    actions_.resize(static_cast<std::size_t>(id) + 1, nullptr);
    menus_.resize(static_cast<std::size_t>(id) + 1, nullptr);
    actions_[static_cast<std::size_t>(id)] = action;
    menus_[static_cast<std::size_t>(id)] = sub;
}

void Menus::Set(int id, const ui::MenuItem& item, bool enabled) {
    QAction* action = this->action(id);
    if (action == nullptr) return;
    const QString caption = Utf8(item.Caption);
    if (action->text() != caption) action->setText(caption);
    // Only a checked item is checkable, so unchecked ones show no empty box; a click that Qt
    // toggled is set back to what the game says.
    if (action->isCheckable() != item.Checked) action->setCheckable(item.Checked);
    // setChecked emits toggled but not triggered, so this never comes back as a click.
    if (action->isChecked() != item.Checked) action->setChecked(item.Checked);
    if (action->isEnabled() != enabled) action->setEnabled(enabled);
}

QAction* Menus::action(int id) const {
    if (id < 0 || id >= static_cast<int>(actions_.size())) return nullptr;
    return actions_[static_cast<std::size_t>(id)];
}

}  // namespace ui::qt
