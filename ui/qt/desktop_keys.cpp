/*
 * Tells how the desktop repeats held keys, asking the X server first and falling back on Qt's
 * figures and key codes. X11Display gives the x11 helpers their connection, null on platforms
 * other than xcb; where they return no value, the fallback decides. Raw key events reach a
 * RawKeyFilter through XcbKeyFilter, which exists only in builds that find the xcb headers.
 */
#include "ui/qt/desktop_keys.h"

#include <QtGui/qguiapplication_platform.h>
#include <QAbstractNativeEventFilter>
#include <QByteArray>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QStyleHints>

#if QT_CONFIG(xcb) && __has_include(<xcb/xcb.h>)
#include <xcb/xcb.h>
#define TASSIK_RAW_XCB_KEYS 1
#endif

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

#ifdef TASSIK_RAW_XCB_KEYS
class XcbKeyFilter : public QAbstractNativeEventFilter {
  public:
    explicit XcbKeyFilter(RawKeyFilter filter) : filter_(std::move(filter)) {}

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
        if (type != "xcb_generic_event_t") return false;
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        // The top bit marks an event another client sent; without the mask, a sent key press
        // (0x82) would not match XCB_KEY_PRESS (2).
        const auto kind = event->response_type & ~0x80;
        if (kind != XCB_KEY_PRESS && kind != XCB_KEY_RELEASE) return false;
        // Press and release share one layout.
        const auto* key = static_cast<const xcb_key_press_event_t*>(message);
        return filter_(kind == XCB_KEY_PRESS, key->detail, key->event);
    }

  private:
    RawKeyFilter filter_;
};
#endif

}  // namespace

std::unique_ptr<QAbstractNativeEventFilter> FilterRawKeys(RawKeyFilter filter) {
#ifdef TASSIK_RAW_XCB_KEYS
    // Ordinary X11 repeats come as release and press pairs, which a filter could not tell from
    // real releases, so without detectable repeats there is no filter.
    if (x11::DetectableRepeats(X11Display()))
        return std::make_unique<XcbKeyFilter>(std::move(filter));
#else
    (void)filter;
#endif
    return nullptr;
}

RepeatRate DesktopRepeatRate() {
    if (std::optional<RepeatRate> x = x11::Rate(X11Display())) return *x;
    RepeatRate rate;
    const int perSecond = QGuiApplication::styleHints()->keyboardAutoRepeatRate();
    // A rate outside 1 to 1000 keeps RepeatRate's default: 0 would divide by zero, and above 1000
    // the interval would round down to 0. 30 a second gives 33 ms.
    if (perSecond > 0 && perSecond <= 1000) rate.interval_ms = 1000 / perSecond;
    return rate;
}

bool SystemRepeats(const QKeyEvent& press) {
    if (std::optional<bool> x = x11::Repeats(X11Display(), press.nativeScanCode())) return *x;
    if (QGuiApplication::platformName() == QLatin1String("windows")) return true;
    return !IsModifier(press.key());
}

}  // namespace ui::qt
