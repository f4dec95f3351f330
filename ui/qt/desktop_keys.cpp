#include "ui/qt/desktop_keys.h"

#include <QtGui/qguiapplication_platform.h>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QStyleHints>

#include "ui/qt/x11_keys.h"

namespace ui::qt {
namespace {

void* X11Display() {
#if QT_CONFIG(xcb)
    if (QGuiApplication::platformName() != QLatin1String("xcb")) return nullptr;
    if (auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>())
        return x11->display();
#endif
    return nullptr;
}

bool IsModifier(int key) {
    switch (key) {
        case Qt::Key_Shift:
        case Qt::Key_Control:
        case Qt::Key_Alt:
        case Qt::Key_AltGr:
        case Qt::Key_Meta:
        case Qt::Key_Super_L:
        case Qt::Key_Super_R:
        case Qt::Key_Hyper_L:
        case Qt::Key_Hyper_R:
        case Qt::Key_CapsLock:
        case Qt::Key_NumLock:
        case Qt::Key_ScrollLock:
            return true;
        default:
            return false;
    }
}

}  // namespace

RepeatRate DesktopRepeatRate() {
    if (std::optional<RepeatRate> x = x11::Rate(X11Display())) return *x;
    RepeatRate rate;
    const int perSecond = QGuiApplication::styleHints()->keyboardAutoRepeatRate();
    if (perSecond > 0 && perSecond <= 1000) rate.interval_ms = 1000 / perSecond;
    return rate;
}

bool SystemRepeats(const QKeyEvent& press) {
    if (std::optional<bool> x = x11::Repeats(X11Display(), press.nativeScanCode())) return *x;
    if (QGuiApplication::platformName() == QLatin1String("windows")) return true;
    return !IsModifier(press.key());
}

}  // namespace ui::qt
