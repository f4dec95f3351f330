// Events of the window system as the game sees them: keys of the main window, the keys that
// open its menu bar, and the moments the game loses the keyboard.

#include <QApplication>
#include <QKeyEvent>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include "ui/qt/client_view.h"
#include "ui/qt/desktop_keys.h"
#include "ui/qt/gamepad.h"
#include "ui/qt/platform.h"
#include "ui/qt/shell.h"
#include "ui/qt/window_entry.h"

namespace ui::qt {
namespace {

// Keys that would hand the keyboard to the menu bar or the desktop: they stay with the game,
// which opens the menu bar itself for F10 and a lone Alt.
bool IsMenuKey(int key) {
    return key == Qt::Key_Alt || key == Qt::Key_AltGr || key == Qt::Key_Meta ||
           key == Qt::Key_Super_L || key == Qt::Key_Super_R || key == Qt::Key_F10;
}

bool IsMenuPopup(QObject* object) {
    return object != nullptr && object->isWidgetType() &&
           static_cast<QWidget*>(object)->windowType() == Qt::Popup;
}

}  // namespace

bool Shell::RawKey(bool press, unsigned code, std::uintptr_t window) {
    if (!repeats_.Drop(press, code)) return false;
    // Only while the game has the keyboard; a menu that took it sees every repeat.
    return !core_.closed() && main_frame_ != nullptr && window == main_frame_->internalWinId() &&
           !MenuOpen();
}

bool Shell::InMainWindow(QObject* object) const {
    if (main_frame_ == nullptr || object == nullptr) return false;
    if (object->isWidgetType()) return static_cast<QWidget*>(object)->window() == main_frame_;
    if (object->isWindowType()) return object == static_cast<QObject*>(main_frame_->windowHandle());
    return false;
}

bool Shell::MenuOpen() const {
    if (main_frame_ == nullptr) return false;
    // Only the main window has menus.
    if (qobject_cast<QMenu*>(QApplication::activePopupWidget()) != nullptr) return true;
    // The bar itself only while the keys opened it: Qt also leaves it holding the keyboard
    // after a menu closed, and hands it the keyboard again when the window becomes active,
    // and then the game would stand still with no menu to close.
    return bar_by_keys_ && MenuBar() != nullptr && menu_bar_->hasFocus();
}

QMenuBar* Shell::MenuBar() const {
    // Kept once found: asked at every frame and key.
    if (menu_bar_ == nullptr && main_frame_ != nullptr)
        menu_bar_ = main_frame_->findChild<QMenuBar*>(QString(), Qt::FindDirectChildrenOnly);
    return menu_bar_;
}

void Shell::OpenMenuBar() {
    if (main_frame_ == nullptr || core_.closed()) return;
    QMenuBar* bar = main_frame_->menuBar();
    for (QAction* a : bar->actions()) {
        if (a->isVisible() && a->isEnabled() && !a->isSeparator()) {
            bar_by_keys_ = true;
            bar->setActiveAction(a);
            return;
        }
    }
}

void Shell::AfterMenuClosed() {
    if (QApplication::activePopupWidget() == nullptr) {
        // Escape from a menu leaves Qt's menu bar highlighted and holding the keyboard, of
        // the window even while it is not active; the game's menu bar gives it straight back
        // to the game.
        bar_by_keys_ = false;
        QMenuBar* bar = MenuBar();
        if (bar != nullptr && main_ != nullptr && main_frame_->focusWidget() == bar)
            main_->view->setFocus(Qt::OtherFocusReason);
    }
    if (MenuOpen()) return;
    if (!menu_hold_) return;
    menu_hold_ = false;
    if (frame_timer_ != nullptr && !core_.closed() && !core_.inFrame()) frame_timer_->start();
}

bool Shell::HandleKey(QEvent* event) {
    auto* key = static_cast<QKeyEvent*>(event);
    if (event->type() == QEvent::ShortcutOverride) {
        // F1 and F2 go on to the menu's shortcuts.
        if (IsMenuKey(key->key())) {
            event->accept();
            return true;
        }
        return false;
    }
    event->accept();
    if (key->key() == 0 || core_.closed()) return true;
    const bool press = event->type() == QEvent::KeyPress;
    if (key->key() == Qt::Key_F10) {
        if (press && !key->isAutoRepeat()) OpenMenuBar();
        return true;
    }
    const bool lone_alt_released =
        !press && !key->isAutoRepeat() && key->key() == Qt::Key_Alt && alt_alone_;
    if (press && !key->isAutoRepeat()) alt_alone_ = key->key() == Qt::Key_Alt;

    const int vk = VirtualKey(key->key());
    // The window system's code of the key, where its repeats are told apart before Qt.
    const unsigned code = raw_keys_ != nullptr ? key->nativeScanCode() : 0;
    const bool repeat = key->isAutoRepeat() || (press && code != 0 && repeats_.WasRepeat(code));
    if (core_.SmallWindowKey(vk, press, repeat)) return true;
    HeldKeys& held = keys();
    if (press) {
        // A repeated press is a key-down like the first.
        if (code != 0 && repeats_.Repeated(code) && held.IsHeld(vk)) {
            // One that came before the shell took over the key's repeats.
            held.Down(vk, true);
        } else if (repeat && held.IsHeld(vk)) {
            held.SystemRepeat(vk);
        } else if (code != 0 && !repeat && repeats_.Repeat(code)) {
            // The shell repeats the key itself; the window system's repeats are dropped.
            held.Down(vk, true);
        } else {
            held.Down(vk, !repeat && !SystemRepeats(*key));
        }
    } else {
        // The window system repeats a held key as release-press pairs; only the real
        // release counts.
        if (key->isAutoRepeat()) return true;
        held.Up(vk);
    }
    if (lone_alt_released) {
        alt_alone_ = false;
        OpenMenuBar();
    }
    return true;
}

bool Shell::GameHasKeyboard() const {
    return main_frame_ != nullptr && main_frame_->isActiveWindow();
}

void Shell::ReleaseControllers() {
    if (gamepad_ != nullptr) gamepad_->ReleaseAll();
}

void Shell::ReleaseKeys() {
    repeats_.Clear();
    core_.ReleaseKeys();
}

bool Shell::eventFilter(QObject* watched, QEvent* event) {
    if (idle_paused_ && !menu_hold_ && frame_timer_ != nullptr && !core_.closed() &&
        !core_.inFrame()) {
        idle_paused_ = false;
        frame_timer_->start();
    }
    switch (event->type()) {
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::ShortcutOverride:
            if (InMainWindow(watched) && !MenuOpen()) return HandleKey(event);
            break;
        case QEvent::WindowDeactivate:
        case QEvent::Hide:
            // No ant walks on by itself while the game does not have the keyboard.
            if (watched == main_frame_) {
                ReleaseKeys();
                alt_alone_ = false;
            }
            // A menu closing: the game goes on once no other menu has taken its place.
            if (IsMenuPopup(watched)) QTimer::singleShot(0, this, [this] { AfterMenuClosed(); });
            break;
        case QEvent::MouseButtonPress:
            // Alt held for a click (a window manager's move) is not a lone Alt.
            alt_alone_ = false;
            break;
        case QEvent::FocusOut:
            if (qobject_cast<QMenuBar*>(watched) != nullptr)
                QTimer::singleShot(0, this, [this] { AfterMenuClosed(); });
            break;
        case QEvent::FocusIn:
            // The bar given the keyboard by anything but the game's keys (the window becoming
            // active again with the bar as its focus) gives it back.
            if (qobject_cast<QMenuBar*>(watched) != nullptr && !bar_by_keys_)
                QTimer::singleShot(0, this, [this] { AfterMenuClosed(); });
            break;
        case QEvent::Show:
            // An open menu has the keyboard.
            if (IsMenuPopup(watched)) {
                ReleaseKeys();
                alt_alone_ = false;
            }
            break;
        default:
            break;
    }
    return false;
}

}  // namespace ui::qt
