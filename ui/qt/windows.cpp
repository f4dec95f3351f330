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
    const int id = core_.WindowId(window);
    return id >= 0 ? windows_[static_cast<std::size_t>(id)].get() : nullptr;
}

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
    frame->layout()->setSizeConstraint(QLayout::SetFixedSize);

    const QIcon icon = ApplicationIcon();
    if (!icon.isNull()) {
        frame->setWindowIcon(icon);
        QApplication::setWindowIcon(icon);
    }
    menus_.SetBar(frame->menuBar());
    frame->move(window.ScreenLeft, window.ScreenTop);

    main_ = entry.get();
    windows_.push_back(std::move(entry));

    frame_timer_ = new QTimer;
    frame_timer_->setInterval(0);
    QObject::connect(frame_timer_, &QTimer::timeout, [this] { RunFrame(); });

    repeat_timer_ = new QTimer;
    repeat_timer_->setSingleShot(true);
    repeat_timer_->setTimerType(Qt::PreciseTimer);
    QObject::connect(repeat_timer_, &QTimer::timeout, [this] { keys().Repeat(); });
    keys().SetRate(DesktopRepeatRate());
    core_.AddWindow(window, true);
}

void Shell::AddWindow(ui::Window& window) {
    const Qt::WindowFlags flags =
        Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
        (window.AlwaysOnTop ? Qt::WindowStaysOnTopHint : Qt::WindowFlags());
    auto entry = std::make_unique<WindowEntry>();
    entry->window = &window;
    entry->view = new ClientView(*this, window, main_frame_, flags);
    entry->top = entry->view;
    entry->isMain = false;
    // Shown, it must not take the keyboard from the game.
    entry->view->setAttribute(Qt::WA_ShowWithoutActivating);
    entry->view->setFocusPolicy(Qt::NoFocus);
    entry->view->move(window.ScreenLeft, window.ScreenTop);
    windows_.push_back(std::move(entry));
    core_.AddWindow(window, false);
}

void Shell::AddButton(int window, int button, const ui::Button& b) {
    WindowEntry& w = *windows_[static_cast<std::size_t>(window)];
    auto* push = new QPushButton(w.view);
    push->setFocusPolicy(Qt::NoFocus);
    push->setAutoDefault(false);
    QObject::connect(push, &QPushButton::clicked,
                     [this, window, button] { core_.ButtonClick(window, button); });
    w.buttons.push_back(ButtonEntry{&b, push});
}

void Shell::Paint(WindowEntry& w) {
    const ui::Window& window = *w.window;
    const QSize size(std::max<int>(1, window.ClientWidth), std::max<int>(1, window.ClientHeight));
    if (w.client.size() != size) w.client = QImage(size, QImage::Format_RGB32);
    // Only where an element moved, changed, showed or hid is painted again.
    renderer_.Paint(w.painter, window, w.client);
    w.view->Show(&w.client);
}

void Shell::PaintWindow(int id) {
    WindowEntry& w = *windows_[static_cast<std::size_t>(id)];
    Paint(w);
    const ui::Damage& painted = w.painter.damage();
    if (painted.empty()) return;
    if (!w.isMain) {
        if (w.view->isVisible()) w.view->update(w.view->AreaOf(painted));
        return;
    }
    // Only what changed goes to the window system, and at once: a frame of play changes
    // little of the field, and at a large scale every pixel shown costs. Near rectangles go
    // as one (ui/damage.h).
    ui::Damage changed = painted;
    changed.Coarsen(ui::kPixelsPerRectangle, w.view->zoom());
    w.view->repaint(w.view->AreaOf(changed));
}

void Shell::EndPictureRound(const std::vector<const ui::Window*>& windows) {
    renderer_.DropUnused(windows);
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

void Shell::SetCaption(int id, const std::string& caption) {
    windows_[static_cast<std::size_t>(id)]->top->setWindowTitle(Utf8(caption));
}

void Shell::Layout(int id) {
    WindowEntry& w = *windows_[static_cast<std::size_t>(id)];
    ui::Window& window = *w.window;
    if (w.isMain && window.fullScreen != w.fullScreen) SetFullScreen(w, window.fullScreen);

    const double ratio = w.view->ratio();
    const int n = ui::DevicePixelsPerGamePixel(window.scale, ratio);
    if (w.fullScreen || (n == w.n && ratio == w.ratio)) return;
    w.n = n;
    w.ratio = ratio;
    w.view->SetZoom(n);
    const QSize logical(static_cast<int>(std::ceil(window.ClientWidth * n / ratio - 1e-9)),
                        static_cast<int>(std::ceil(window.ClientHeight * n / ratio - 1e-9)));
    w.view->setFixedSize(logical);
    if (w.isMain && w.top->isVisible()) KeepOnScreen(w, logical + w.parts);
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
    if (!w.client.isNull()) Paint(w);
}

void Shell::KeepOnScreen(WindowEntry& w, QSize frame) {
    QScreen* screen = w.top->screen();
    if (screen == nullptr) return;
    // An enlarged window that would run off its screen's edge moves back inside it, as far as
    // it fits; the left and top edges win.
    const QRect room = screen->availableGeometry();
    const QPoint at = w.top->frameGeometry().topLeft();
    const ui::Corner inside = ui::KeepInside({at.x(), at.y()}, frame.width(), frame.height(),
                                             {room.x(), room.y()}, room.width(), room.height());
    if (inside != ui::Corner{at.x(), at.y()}) w.top->move(inside.left, inside.top);
}

std::optional<ui::ScreenRoom> Shell::ClientRoom(int id) const {
    WindowEntry& w = *windows_[static_cast<std::size_t>(id)];
    QScreen* screen = w.top->screen();
    if (screen == nullptr) return std::nullopt;
    if (!w.fullScreen) {
        // The window manager's frame is known once the window is on screen; before, only the
        // menu bar counts.
        const QRect frame = w.top->frameGeometry();
        w.parts = QSize(frame.width() - w.view->width(), frame.height() - w.view->height());
    }
    const QRect room = screen->availableGeometry();
    const double ratio = w.view->ratio();
    return ui::ScreenRoom{
        static_cast<int>(std::floor((room.width() - w.parts.width()) * ratio + 1e-9)),
        static_cast<int>(std::floor((room.height() - w.parts.height()) * ratio + 1e-9)), ratio};
}

void Shell::SetButton(int window, int button, const ui::Button& b) {
    WindowEntry& w = *windows_[static_cast<std::size_t>(window)];
    QPushButton* push = w.buttons[static_cast<std::size_t>(button)].push;
    push->setText(Utf8(b.Caption));
    if (push->isVisibleTo(w.view) != b.Visible) push->setVisible(b.Visible);
}

void Shell::ShowWindow(int id, bool visible) {
    QWidget* view = windows_[static_cast<std::size_t>(id)]->view;
    if (!visible) {
        view->hide();
        return;
    }
    view->show();
    view->raise();
    view->update();
}

}  // namespace ui::qt
