// The windows the game hands the shell: the main frame with its menu bar and client area,
// the small windows with their push buttons, and each one's picture.

#include <QApplication>
#include <QCloseEvent>
#include <QIcon>
#include <QLayout>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <algorithm>
#include <cmath>

#include "ui/fit.h"
#include "ui/qt/client_view.h"
#include "ui/qt/convert.h"
#include "ui/qt/desktop_keys.h"
#include "ui/qt/enlarge.h"
#include "ui/qt/gamepad.h"
#include "ui/qt/shell.h"
#include "ui/qt/window_entry.h"

namespace ui::qt {
namespace {

// The game's frame window, whose close event ends in Shell::OnMainClosed. CustomizeWindowHint
// turns off Qt's default decorations, so just the hints listed are asked for and a maximize button
// is not among them.
class MainFrame : public QMainWindow {
  public:
    explicit MainFrame(Shell& shell)
        : QMainWindow(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                                   Qt::WindowCloseButtonHint),
          shell_(shell) {}

  protected:
    void closeEvent(QCloseEvent* event) override {
        event->accept();
        shell_.OnMainClosed();
    }

  private:
    Shell& shell_;
};

// The sizes a window's icon is drawn at, in title bars, task bars and window switchers. X11
// hands the window system every size as raw pixels, kept in the program's memory too: the
// page's 192 and 512 and the launchers' 256 would cost megabytes and start-up time for
// nothing (launchers take theirs from the installed icon files).
QIcon ApplicationIcon() {
    QIcon icon;
    for (const int size : {16, 32, 48, 64, 128})
        icon.addFile(QStringLiteral(":/assets/icons/tassik-%1.png").arg(size), QSize(size, size));
    return icon;
}

}  // namespace

Shell::WindowEntry* Shell::Find(const ui::Window& window) const {
    for (const auto& w : windows_) {
        if (w->window == &window) return w.get();
    }
    return nullptr;
}

// Builds the frame, its view, menu and timers around the game's window and finishes with a mirror.
// It has to come before AddWindow, which parents its windows to main_frame_.
void Shell::AddMainWindow(ui::Window& window) {
    auto* frame = new MainFrame(*this);
    main_frame_ = frame;
    auto entry = std::make_unique<WindowEntry>();
    entry->window = &window;
    entry->top = frame;
    entry->view = new ClientView(*this, window, frame, Qt::Widget);
    entry->view->setFocusPolicy(Qt::StrongFocus);
    entry->isMain = true;
    frame->setCentralWidget(entry->view);
    // The frame then follows the view's fixed size and cannot be dragged larger; SetFullScreen
    // lifts this for as long as full screen lasts.
    frame->layout()->setSizeConstraint(QLayout::SetFixedSize);

    const QIcon icon = ApplicationIcon();
    if (!icon.isNull()) {
        frame->setWindowIcon(icon);
        QApplication::setWindowIcon(icon);
    }
    menus_.Build(frame->menuBar(), window.menu);
    frame->move(window.ScreenLeft, window.ScreenTop);

    main_ = entry.get();
    windows_.push_back(std::move(entry));
    timers_.Add(window);
    window.repaint = [this] { Present(); };

    frame_timer_ = new QTimer;
    frame_timer_->setInterval(0);
    QObject::connect(frame_timer_, &QTimer::timeout, [this] { RunFrame(); });

    repeat_timer_ = new QTimer;
    repeat_timer_->setSingleShot(true);
    repeat_timer_->setTimerType(Qt::PreciseTimer);
    QObject::connect(repeat_timer_, &QTimer::timeout, [this] { keys_.Repeat(); });
    keys_.SetRate(DesktopRepeatRate());
    Mirror();
}

void Shell::AddWindow(ui::Window& window) {
    const Qt::WindowFlags flags =
        Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
        (window.AlwaysOnTop ? Qt::WindowStaysOnTopHint : Qt::WindowFlags());
    auto entry = std::make_unique<WindowEntry>();
    entry->window = &window;
    // With Qt::Window among the flags the view is a top-level window although it has a parent, so
    // view and top are the same widget here.
    entry->view = new ClientView(*this, window, main_frame_, flags);
    entry->top = entry->view;
    entry->isMain = false;
    // Shown, it must not take the keyboard from the game.
    entry->view->setAttribute(Qt::WA_ShowWithoutActivating);
    entry->view->setFocusPolicy(Qt::NoFocus);
    entry->view->move(window.ScreenLeft, window.ScreenTop);

    for (ui::Element* e : window.elements) {
        if (e == nullptr || e->kind != ui::ElementKind::Button) continue;
        auto& b = static_cast<ui::Button&>(*e);
        auto* push = new QPushButton(entry->view);
        push->setFocusPolicy(Qt::NoFocus);
        push->setAutoDefault(false);
        // Holds the game's button by reference, so that button must outlive the push button.
        // OnClick is looked up at the click, so a handler set later still counts.
        QObject::connect(push, &QPushButton::clicked, [this, &b] {
            if (b.OnClick) Dispatch([&b] { b.OnClick(); });
        });
        entry->buttons.push_back(ButtonEntry{&b, push, {}});
    }

    // The entry lives on the heap, so this reference stays good for the repaint handler below even
    // when windows_ grows and moves its pointers.
    WindowEntry& w = *entry;
    windows_.push_back(std::move(entry));
    timers_.Add(window);
    window.repaint = [this, &w] {
        PaintWindow(w);
        w.view->repaint();
    };
    Mirror();
}

void Shell::PaintWindow(WindowEntry& w) {
    const ui::Window& window = *w.window;
    // At least 1 by 1, since a QImage with a zero side is null and could not be painted on.
    const QSize size(std::max<int>(1, window.ClientWidth), std::max<int>(1, window.ClientHeight));
    if (w.client.size() != size) w.client = QImage(size, QImage::Format_RGB32);
    // Only where an element moved, changed, showed or hid is painted again.
    renderer_.Paint(w.painter, window, w.client);
    w.view->Show(&w.client);
}

void Shell::SetFullScreen(WindowEntry& w, bool on) {
    w.fullScreen = on;
    QMainWindow* frame = main_frame_;
    if (on) {
        w.normalPlace = frame->pos();
        // The fixed-size constraint and the size limits have to go first, or they would hold the
        // frame at its window size when the geometry is set.
        frame->layout()->setSizeConstraint(QLayout::SetDefaultConstraint);
        for (QWidget* widget : {static_cast<QWidget*>(frame), static_cast<QWidget*>(w.view)}) {
            widget->setMinimumSize(0, 0);
            widget->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        }
        w.view->SetFitted();
        // The screen's geometry first: without a window manager nobody else would resize it.
        frame->setGeometry(frame->screen()->geometry());
        frame->showFullScreen();
    } else {
        frame->showNormal();
        frame->layout()->setSizeConstraint(QLayout::SetFixedSize);
        frame->move(w.normalPlace);
        w.n = 0;  // the window's own size comes back with the next mirror
    }
    // Like any change of who has the keyboard: no key stays held across it.
    ReleaseKeys();
}

void Shell::MirrorWindow(WindowEntry& w) {
    ui::Window& window = *w.window;
    // The titled flag forces the first title through, even when the caption is empty and so equals
    // the entry's initial one.
    if (w.caption != window.Caption || !w.titled) {
        w.titled = true;
        w.caption = window.Caption;
        w.top->setWindowTitle(Utf8(w.caption));
    }

    // Done before the sizes below: leaving full screen sets w.n to 0, so the size step finds a
    // difference and restores the window's own size in this same pass.
    if (w.isMain && window.fullScreen != w.fullScreen) SetFullScreen(w, window.fullScreen);

    const double ratio = w.view->ratio();
    const int n = ui::DevicePixelsPerGamePixel(window.scale, ratio);
    if (!w.fullScreen && (n != w.n || ratio != w.ratio)) {
        w.n = n;
        w.ratio = ratio;
        w.view->SetZoom(n);
        // Qt sizes are logical pixels, rounded up so that no device pixel is cut off: width 301 at
        // n = 2 and ratio 1.5 gives 401.33, so 402. The 1e-9 keeps a whole result with a tiny
        // floating-point excess from growing by one.
        const QSize logical(static_cast<int>(std::ceil(window.ClientWidth * n / ratio - 1e-9)),
                            static_cast<int>(std::ceil(window.ClientHeight * n / ratio - 1e-9)));
        w.view->setFixedSize(logical);
        // Logical pixels per game pixel: n = 3 at ratio 1.5 makes 2, so a button with Left 10
        // lands at 20 and its font is 26 high.
        const double perGamePixel = n / ratio;
        for (ButtonEntry& b : w.buttons) {
            const ui::Button& e = *b.button;
            b.push->setGeometry(static_cast<int>(std::lround(e.Left * perGamePixel)),
                                static_cast<int>(std::lround(e.Top * perGamePixel)),
                                static_cast<int>(std::lround(e.Width * perGamePixel)),
                                static_cast<int>(std::lround(e.Height * perGamePixel)));
            ui::Font font;
            font.pixelHeight = static_cast<std::int16_t>(std::lround(13 * perGamePixel));
            b.push->setFont(FontFor(font));
        }
        if (!w.client.isNull()) PaintWindow(w);
    }

    for (ButtonEntry& b : w.buttons) {
        if (b.caption != b.button->Caption || !b.titled) {
            b.titled = true;
            b.caption = b.button->Caption;
            b.push->setText(Utf8(b.caption));
        }
        // isVisibleTo ignores that the window itself may be hidden; isVisible would be false then,
        // and setVisible would be called on every mirror for nothing.
        if (b.push->isVisibleTo(w.view) != b.button->Visible) b.push->setVisible(b.button->Visible);
    }

    if (w.isMain) return;
    // A close request is answered once: the flag is cleared and the game's own Visible turned off,
    // so the last branch below hides the window.
    if (window.closeRequested) {
        window.closeRequested = false;
        window.Visible = false;
    }
    if (window.Visible) {
        // Painted before it is shown, so it does not appear with an old picture. Once it is up,
        // just the damaged area is updated, and an unchanged picture asks for no update.
        PaintWindow(w);
        if (!w.view->isVisible()) {
            w.view->show();
            w.view->raise();
            w.view->update();
        } else if (!w.painter.damage().empty()) {
            w.view->update(w.view->AreaOf(w.painter.damage()));
        }
    } else if (w.view->isVisible()) {
        w.view->hide();
    }
}

}  // namespace ui::qt
