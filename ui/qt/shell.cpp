#include "ui/qt/shell.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QHelpEvent>
#include <QIcon>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLayout>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QTimer>
#include <QToolTip>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <cmath>

#include "ui/qt/platform.h"

namespace ui::qt {

// The client area of a window: the last picture painted, enlarged by whole device pixels.
class ClientView : public QWidget {
  public:
    ClientView(Shell& shell, ui::Window& window, QWidget* parent, Qt::WindowFlags flags)
        : QWidget(parent, flags), shell_(shell), window_(window) {
        setAttribute(Qt::WA_OpaquePaintEvent);
        setAttribute(Qt::WA_NoSystemBackground);
    }

    void Show(const QImage* image, QColor background) {
        image_ = image;
        background_ = background;
    }

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        if (image_ != nullptr) PaintClient(p, *image_, QSizeF(size()), background_);
    }

    void closeEvent(QCloseEvent* event) override {
        // The close box of a small window only hides it; it lives until the program ends.
        event->ignore();
        if (isWindow()) shell_.OnSmallWindowClose(window_);
    }

    bool event(QEvent* event) override {
        if (event->type() == QEvent::ToolTip) {
            ShowHint(static_cast<QHelpEvent*>(event));
            return true;
        }
        return QWidget::event(event);
    }

  private:
    // The hint of the topmost visible sprite under the pointer.
    void ShowHint(QHelpEvent* help) {
        const QImage& client = shell_.picture(window_);
        if (client.isNull() || width() <= 0) {
            QToolTip::hideText();
            return;
        }
        const double perGamePixel = static_cast<double>(width()) / window_.ClientWidth;
        const int x = static_cast<int>(help->pos().x() / perGamePixel);
        const int y = static_cast<int>(help->pos().y() / perGamePixel);
        for (auto it = window_.elements.rbegin(); it != window_.elements.rend(); ++it) {
            const ui::Element* e = *it;
            if (e == nullptr || !e->Visible || e->kind != ui::ElementKind::Sprite) continue;
            if (x < e->Left || y < e->Top || x >= e->Left + e->Width || y >= e->Top + e->Height)
                continue;
            const auto& s = static_cast<const ui::Sprite&>(*e);
            if (s.Hint.empty()) continue;
            QToolTip::showText(help->globalPos(), QString::fromUtf8(s.Hint), this);
            return;
        }
        QToolTip::hideText();
    }

    Shell& shell_;
    ui::Window& window_;
    const QImage* image_ = nullptr;
    QColor background_ = Qt::black;
};

namespace {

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

QColor ToQColor(ui::Color c) {
    return QColor(c.r, c.g, c.b);
}

QString Utf8(const std::string& s) {
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

QIcon ApplicationIcon() {
    QIcon icon;
    const QDir dir(QStringLiteral(":/assets/icons"));
    for (const QString& name : dir.entryList({QStringLiteral("tassik-*.png")}, QDir::Files))
        icon.addFile(dir.filePath(name));
    return icon;
}

// Keys that would hand the keyboard to the menu bar.
bool IsMenuKey(int key) {
    return key == Qt::Key_Alt || key == Qt::Key_AltGr || key == Qt::Key_Meta ||
           key == Qt::Key_Super_L || key == Qt::Key_Super_R || key == Qt::Key_F10;
}

}  // namespace

struct Shell::MenuEntry {
    ui::MenuItem* item;
    QAction* action;
    std::string caption;
};

struct Shell::TimerEntry {
    ui::Timer* timer;
    QTimer* qtimer;
    bool running = false;
    int interval = -1;
};

struct Shell::ButtonEntry {
    ui::Button* button;
    QPushButton* push;
    std::string caption;
};

struct Shell::WindowEntry {
    ui::Window* window;
    QWidget* top;      // the window as the window system sees it
    ClientView* view;  // its client area
    bool isMain;
    std::vector<ButtonEntry> buttons;
    QImage client;     // 1x
    QImage magnified;  // n device pixels per game pixel
    int n = 0;
    double ratio = 0;
    std::string caption;
};

Shell::Shell(QtPlatform* platform) : platform_(platform) {
    qApp->setQuitOnLastWindowClosed(false);
    qApp->installEventFilter(this);
    if (platform_ != nullptr) {
        platform_->SetPresentHook([this] {
            if (!in_frame_) return;
            presented_ = true;
            Present();
        });
    }
    const QByteArray log = qgetenv("TASSIK_FRAME_LOG");
    if (!log.isEmpty()) frame_log_ = std::fopen(log.constData(), "a");
}

Shell::~Shell() {
    if (platform_ != nullptr) platform_->SetPresentHook({});
    if (qApp != nullptr) qApp->removeEventFilter(this);
    if (frame_log_ != nullptr) std::fclose(frame_log_);
    for (auto& t : timers_)
        delete t->qtimer;
    delete frame_timer_;
    // Small windows belong to the main window when there is one; delete them first anyway.
    for (auto& w : windows_) {
        if (!w->isMain) delete w->top;
    }
    delete main_frame_;
}

void Shell::SetApplicationTitle(const std::string& title) {
    // Only the program's name: a display name would be appended to every window's caption.
    QCoreApplication::setApplicationName(Utf8(title));
}

Shell::WindowEntry* Shell::Find(const ui::Window& window) const {
    for (const auto& w : windows_) {
        if (w->window == &window) return w.get();
    }
    return nullptr;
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
    for (ui::MenuItem* item : window.menu) {
        if (item != nullptr) BuildMenu(frame->menuBar(), *item, true);
    }
    frame->move(window.ScreenLeft, window.ScreenTop);

    main_ = entry.get();
    windows_.push_back(std::move(entry));
    AddTimers(window);

    frame_timer_ = new QTimer;
    frame_timer_->setInterval(0);
    QObject::connect(frame_timer_, &QTimer::timeout, [this] { RunFrame(); });
    Mirror();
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

    for (ui::Element* e : window.elements) {
        if (e == nullptr || e->kind != ui::ElementKind::Button) continue;
        auto& b = static_cast<ui::Button&>(*e);
        auto* push = new QPushButton(entry->view);
        push->setFocusPolicy(Qt::NoFocus);
        push->setAutoDefault(false);
        QObject::connect(push, &QPushButton::clicked, [this, &b] {
            if (b.OnClick) Dispatch([&b] { b.OnClick(); });
        });
        entry->buttons.push_back(ButtonEntry{&b, push, {}});
    }

    windows_.push_back(std::move(entry));
    AddTimers(window);
    Mirror();
}

void Shell::BuildMenu(QWidget* parentMenu, ui::MenuItem& item, bool topLevel) {
    QAction* action = nullptr;
    if (item.separator && item.Caption.empty()) {
        action = static_cast<QMenu*>(parentMenu)->addSeparator();
        menu_.push_back(std::make_unique<MenuEntry>(MenuEntry{&item, action, {}}));
        return;
    }
    if (!item.items.empty()) {
        QMenu* sub = topLevel ? static_cast<QMenuBar*>(parentMenu)->addMenu(Utf8(item.Caption))
                              : static_cast<QMenu*>(parentMenu)->addMenu(Utf8(item.Caption));
        action = sub->menuAction();
        for (ui::MenuItem* child : item.items) {
            if (child != nullptr) BuildMenu(sub, *child, false);
        }
    } else {
        action = topLevel ? static_cast<QMenuBar*>(parentMenu)->addAction(Utf8(item.Caption))
                          : static_cast<QMenu*>(parentMenu)->addAction(Utf8(item.Caption));
        if (!item.shortcut.empty()) {
            action->setShortcut(QKeySequence(Utf8(item.shortcut)));
            action->setShortcutContext(Qt::WindowShortcut);
        }
        QObject::connect(action, &QAction::triggered,
                         [this, &item] { Dispatch([&item] { item.Click(); }); });
    }
    action->setMenuRole(QAction::NoRole);
    menu_.push_back(std::make_unique<MenuEntry>(MenuEntry{&item, action, item.Caption}));
}

void Shell::AddTimers(ui::Window& window) {
    for (ui::Timer* t : window.timers) {
        if (t == nullptr) continue;
        auto* q = new QTimer;
        q->setTimerType(Qt::PreciseTimer);
        QObject::connect(q, &QTimer::timeout, [this, t] {
            // A tick that was already queued when the game disabled the timer is dropped.
            if (t->Enabled && t->OnTimer)
                Dispatch([t] {
                    if (t->Enabled && t->OnTimer) t->OnTimer();
                });
        });
        timers_.push_back(std::make_unique<TimerEntry>(TimerEntry{t, q}));
    }
}

void Shell::Dispatch(std::function<void()> handler) {
    if (in_frame_) {
        deferred_.push_back(std::move(handler));
        return;
    }
    handler();
    Mirror();
}

void Shell::RunDeferred() {
    while (!deferred_.empty() && !in_frame_) {
        std::function<void()> next = std::move(deferred_.front());
        deferred_.erase(deferred_.begin());
        next();
        Mirror();
    }
}

void Shell::RunFrame() {
    if (in_frame_ || main_ == nullptr || main_closed_) return;
    ui::Window& w = *main_->window;
    if (!w.OnIdle) {
        idle_paused_ = true;
        if (frame_timer_ != nullptr) frame_timer_->stop();
        return;
    }
    in_frame_ = true;
    presented_ = false;
    if (frame_log_ != nullptr) {
        std::fprintf(frame_log_, "%lld\n", static_cast<long long>(QtPlatform::MonotonicMicros()));
        if (++frame_log_lines_ % 64 == 0) std::fflush(frame_log_);
    }
    bool done = true;
    w.OnIdle(done);
    // A frame that did not wait has not been shown yet.
    if (!presented_) Present();
    in_frame_ = false;
    RunDeferred();
    Mirror();
    if (done && frame_timer_ != nullptr) {
        // The idle handler asked to wait for the next event.
        idle_paused_ = true;
        frame_timer_->stop();
    }
}

void Shell::Present() {
    if (main_ == nullptr) return;
    PaintWindow(*main_);
    main_->view->repaint();
}

void Shell::PaintWindow(WindowEntry& w) {
    const ui::Window& window = *w.window;
    const QSize size(std::max<int>(1, window.ClientWidth), std::max<int>(1, window.ClientHeight));
    if (w.client.size() != size) w.client = QImage(size, QImage::Format_RGB32);
    renderer_.Render(window, w.client);
    if (w.n == 1 && w.ratio == 1.0) {
        w.view->Show(&w.client, ToQColor(window.color));
        return;
    }
    MagnifyInto(w.client, w.n, w.magnified);
    w.magnified.setDevicePixelRatio(w.ratio);
    w.view->Show(&w.magnified, ToQColor(window.color));
}

void Shell::MirrorWindow(WindowEntry& w) {
    ui::Window& window = *w.window;
    if (w.caption != window.Caption || w.top->windowTitle().isEmpty()) {
        w.caption = window.Caption;
        w.top->setWindowTitle(Utf8(w.caption));
    }

    const double ratio = w.view->devicePixelRatioF();
    const int n = DevicePixelsPerGamePixel(window.scale, ratio);
    if (n != w.n || ratio != w.ratio) {
        w.n = n;
        w.ratio = ratio;
        const QSize logical(static_cast<int>(std::ceil(window.ClientWidth * n / ratio - 1e-9)),
                            static_cast<int>(std::ceil(window.ClientHeight * n / ratio - 1e-9)));
        w.view->setFixedSize(logical);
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
        if (b.caption != b.button->Caption || b.push->text().isEmpty()) {
            b.caption = b.button->Caption;
            b.push->setText(Utf8(b.caption));
        }
        if (b.push->isVisibleTo(w.view) != b.button->Visible) b.push->setVisible(b.button->Visible);
    }

    if (w.isMain) return;
    if (window.closeRequested) {
        window.closeRequested = false;
        window.Visible = false;
    }
    if (window.Visible) {
        PaintWindow(w);
        if (!w.view->isVisible()) {
            w.view->show();
            w.view->raise();
        }
        w.view->update();
    } else if (w.view->isVisible()) {
        w.view->hide();
    }
}

void Shell::Mirror() {
    for (auto& m : menu_) {
        const ui::MenuItem& item = *m->item;
        if (m->caption != item.Caption) {
            m->caption = item.Caption;
            m->action->setText(Utf8(item.Caption));
        }
        // Only a checked item is checkable, so unchecked ones show no empty box; a click
        // that Qt toggled is set back to what the game says.
        if (m->action->isCheckable() != item.Checked) m->action->setCheckable(item.Checked);
        if (m->action->isChecked() != item.Checked) m->action->setChecked(item.Checked);
        if (m->action->isEnabled() != item.Enabled) m->action->setEnabled(item.Enabled);
    }
    for (auto& t : timers_) {
        const ui::Timer& timer = *t->timer;
        const bool run = timer.Enabled && timer.Interval > 0;
        if (!run) {
            if (t->running) t->qtimer->stop();
            t->running = false;
        } else if (!t->running || t->interval != timer.Interval) {
            t->interval = timer.Interval;
            t->qtimer->start(timer.Interval);
            t->running = true;
        }
    }
    for (auto& w : windows_)
        MirrorWindow(*w);

    if (main_ != nullptr && main_->window->closeRequested && !main_closed_) {
        main_->window->closeRequested = false;
        main_frame_->close();
    }
}

int Shell::Run() {
    if (main_ == nullptr) return 0;
    Mirror();
    if (!main_closed_) {
        main_frame_->show();
        main_frame_->activateWindow();
        main_->view->setFocus();
        frame_timer_->start();
        QApplication::exec();
    }
    if (frame_timer_ != nullptr) frame_timer_->stop();
    if (frame_log_ != nullptr) std::fflush(frame_log_);
    return 0;
}

void Shell::OnMainClosed() {
    if (main_closed_) return;
    main_closed_ = true;
    if (frame_timer_ != nullptr) frame_timer_->stop();
    for (auto& t : timers_)
        t->qtimer->stop();
    for (auto& w : windows_) {
        if (!w->isMain) w->view->hide();
    }
    QCoreApplication::exit(0);
}

void Shell::OnSmallWindowClose(ui::Window& window) {
    Dispatch([&window] { window.Visible = false; });
}

void Shell::ReleaseHeldKeys() {
    if (main_ == nullptr) return;
    std::vector<int> held;
    held.swap(held_);
    ui::Window& w = *main_->window;
    for (int vk : held) {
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
    ui::Window& w = *main_->window;
    const int vk = VirtualKey(key->key());
    if (event->type() == QEvent::KeyPress) {
        // A repeated press is a key-down like the first.
        if (std::find(held_.begin(), held_.end(), vk) == held_.end()) held_.push_back(vk);
        if (w.OnKeyDown) Dispatch([&w, vk] { w.OnKeyDown(vk); });
    } else {
        // The window system repeats a held key as release-press pairs; only the real
        // release counts.
        if (key->isAutoRepeat()) return true;
        held_.erase(std::remove(held_.begin(), held_.end(), vk), held_.end());
        if (w.OnKeyUp) Dispatch([&w, vk] { w.OnKeyUp(vk); });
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
            if (watched == main_frame_) ReleaseHeldKeys();
            break;
        case QEvent::Show:
            // An open menu has the keyboard too, while the frames go on.
            if (watched->isWidgetType() &&
                static_cast<QWidget*>(watched)->windowType() == Qt::Popup)
                ReleaseHeldKeys();
            break;
        default:
            break;
    }
    return false;
}

int Shell::VirtualKey(int qtKey) {
    switch (qtKey) {
        case Qt::Key_Shift:
            return 16;
        case Qt::Key_Control:
            return 17;
        case Qt::Key_Space:
            return 32;
        case Qt::Key_Left:
            return 37;
        case Qt::Key_Up:
            return 38;
        case Qt::Key_Right:
            return 39;
        case Qt::Key_Down:
            return 40;
        // The window system's codes for the other named keys.
        case Qt::Key_Backspace:
            return 8;
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
            return 9;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            return 13;
        case Qt::Key_Alt:
        case Qt::Key_AltGr:
            return 18;
        case Qt::Key_Pause:
            return 19;
        case Qt::Key_CapsLock:
            return 20;
        case Qt::Key_Escape:
            return 27;
        case Qt::Key_PageUp:
            return 33;
        case Qt::Key_PageDown:
            return 34;
        case Qt::Key_End:
            return 35;
        case Qt::Key_Home:
            return 36;
        case Qt::Key_Print:
            return 44;
        case Qt::Key_Insert:
            return 45;
        case Qt::Key_Delete:
            return 46;
        case Qt::Key_Meta:
        case Qt::Key_Super_L:
            return 91;
        case Qt::Key_Super_R:
            return 92;
        case Qt::Key_Menu:
            return 93;
        case Qt::Key_NumLock:
            return 144;
        case Qt::Key_ScrollLock:
            return 145;
        default:
            break;
    }
    if ((qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) || (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9))
        return qtKey;  // the upper-case letter or the digit
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F24) return 112 + (qtKey - Qt::Key_F1);
    // Punctuation shares its Qt code with the arrows ('%' is 37): move it out of their way.
    if (qtKey < 0x100) return 0x10000 + qtKey;
    return qtKey;  // Qt's own codes for special keys lie far above every code above
}

QMainWindow* Shell::mainWindow() const {
    return main_frame_;
}

QWidget* Shell::topLevel(const ui::Window& window) const {
    const WindowEntry* w = Find(window);
    return w != nullptr ? w->top : nullptr;
}

QWidget* Shell::view(const ui::Window& window) const {
    const WindowEntry* w = Find(window);
    return w != nullptr ? w->view : nullptr;
}

QAction* Shell::action(const ui::MenuItem& item) const {
    for (const auto& m : menu_) {
        if (m->item == &item) return m->action;
    }
    return nullptr;
}

QTimer* Shell::timer(const ui::Timer& timer) const {
    for (const auto& t : timers_) {
        if (t->timer == &timer) return t->qtimer;
    }
    return nullptr;
}

QPushButton* Shell::button(const ui::Button& button) const {
    for (const auto& w : windows_) {
        for (const ButtonEntry& b : w->buttons) {
            if (b.button == &button) return b.push;
        }
    }
    return nullptr;
}

const QImage& Shell::picture(const ui::Window& window) const {
    static const QImage none;
    const WindowEntry* w = Find(window);
    return w != nullptr ? w->client : none;
}

}  // namespace ui::qt
