// Events of the window system as the game sees them: keys of the main window, and the moments
// the game loses the keyboard.

#include <QApplication>
#include <QKeyEvent>
#include <QMainWindow>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include "ui/qt/shell.h"
#include "ui/qt/window_entry.h"

namespace ui::qt {
namespace {

// Keys that would hand the keyboard to the menu bar.
bool IsMenuKey(int key) {
    return key == Qt::Key_Alt || key == Qt::Key_AltGr || key == Qt::Key_Meta ||
           key == Qt::Key_Super_L || key == Qt::Key_Super_R || key == Qt::Key_F10;
}

}  // namespace

void Shell::SendKey(int vk, bool down) {
    if (main_ == nullptr) return;
    ui::Window& w = *main_->window;
    if (down) {
        if (w.OnKeyDown) Dispatch([&w, vk] { w.OnKeyDown(vk); });
    } else {
        if (w.OnKeyUp) Dispatch([&w, vk] { w.OnKeyUp(vk); });
    }
}

bool Shell::InMainWindow(QObject* object) const {
    if (main_frame_ == nullptr || object == nullptr) return false;
    if (object->isWidgetType()) return static_cast<QWidget*>(object)->window() == main_frame_;
    if (object->isWindowType()) return object == static_cast<QObject*>(main_frame_->windowHandle());
    return false;
}

bool Shell::HandleKey(QEvent* event) {
    auto* key = static_cast<QKeyEvent*>(event);
    if (event->type() == QEvent::ShortcutOverride) {
        // Alt and F10 stay with the game; F1 and F2 go on to the menu's shortcuts.
        if (IsMenuKey(key->key())) {
            event->accept();
            return true;
        }
        return false;
    }
    event->accept();
    if (key->key() == 0 || main_closed_) return true;
    const int vk = VirtualKey(key->key());
    if (event->type() == QEvent::KeyPress) {
        // A repeated press is a key-down like the first.
        keys_.Down(vk);
    } else {
        // The window system repeats a held key as release-press pairs; only the real
        // release counts.
        if (key->isAutoRepeat()) return true;
        keys_.Up(vk);
    }
    return true;
}

bool Shell::eventFilter(QObject* watched, QEvent* event) {
    if (idle_paused_ && frame_timer_ != nullptr && !main_closed_ && !in_frame_) {
        idle_paused_ = false;
        frame_timer_->start();
    }
    switch (event->type()) {
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::ShortcutOverride:
            if (InMainWindow(watched) && QApplication::activePopupWidget() == nullptr)
                return HandleKey(event);
            break;
        case QEvent::WindowDeactivate:
        case QEvent::Hide:
            // No ant walks on by itself while the game does not have the keyboard.
            if (watched == main_frame_) keys_.ReleaseAll();
            break;
        case QEvent::Show:
            // An open menu has the keyboard too, while the frames go on.
            if (watched->isWidgetType() &&
                static_cast<QWidget*>(watched)->windowType() == Qt::Popup)
                keys_.ReleaseAll();
            break;
        default:
            break;
    }
    return false;
}

}  // namespace ui::qt
