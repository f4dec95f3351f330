/*
 * Sets the shell up, runs its message loop and takes it down again. Handlers of menus and timers
 * go through Dispatch(), and Mirror() carries the elements' state over to the widgets. Run() needs
 * a main window and returns once OnMainClosed() has ended the event loop. Sound and controllers
 * are looked for after the first painted picture, or made earlier when audio() or gamepad() is
 * called.
 */
#include "ui/qt/shell.h"

#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QFileSystemWatcher>
#include <QMainWindow>
#include <QTimer>

#include "ui/qt/audio.h"
#include "ui/qt/client_view.h"
#include "ui/qt/convert.h"
#include "ui/qt/desktop_keys.h"
#include "ui/qt/devices.h"
#include "ui/qt/gamepad.h"
#include "ui/qt/platform.h"
#include "ui/qt/window_entry.h"

namespace ui::qt {

Shell::Shell(QtPlatform* platform)
    : platform_(platform),
      menus_([this](std::function<void()> h) { Dispatch(std::move(h)); }),
      timers_([this](std::function<void()> h) { Dispatch(std::move(h)); }),
      keys_([this](int vk, bool down) { SendKey(vk, down); },
            [] { return QtPlatform::MonotonicMicros() / 1000; }, [this] { ScheduleRepeat(); }) {
    // The loop ends through exit() in OnMainClosed(), not when Qt sees the last window go. The
    // QApplication must exist before the shell does.
    qApp->setQuitOnLastWindowClosed(false);
    qApp->installEventFilter(this);
    if (platform_ != nullptr) {
        platform_->SetPresentHook([this] {
            // A wait outside a frame shows nothing.
            if (!in_frame_) return;
            presented_ = true;
            Present();
        });
    }
}

Shell::~Shell() {
    // The hook captures this shell, so it must go before the members it uses. The checks of qApp
    // cover an application that is already gone.
    if (platform_ != nullptr) platform_->SetPresentHook({});
    if (qApp != nullptr) qApp->removeEventFilter(this);
    if (qApp != nullptr && raw_keys_ != nullptr) qApp->removeNativeEventFilter(raw_keys_.get());
    input_watch_.reset();
    gamepad_.reset();
    audio_.reset();
    timers_.StopAll();
    // The game's windows outlive the shell.
    for (auto& w : windows_)
        w->window->repaint = nullptr;
    delete frame_timer_;
    delete repeat_timer_;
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

void Shell::Mirror() {
    menus_.Mirror();
    timers_.Mirror();
    if (audio_ != nullptr) audio_->Mirror();
    for (auto& w : windows_)
        MirrorWindow(*w);

    if (main_ != nullptr && main_->window->closeRequested && !main_closed_) {
        // Cleared before close(), so that a Mirror() run during the closing does not ask for it a
        // second time.
        main_->window->closeRequested = false;
        main_frame_->close();
    }
}

int Shell::Run() {
    if (main_ == nullptr) return 0;
    // Where the window system's repeats of held keys can be told apart before Qt's key path.
    if (raw_keys_ == nullptr) {
        raw_keys_ = FilterRawKeys([this](bool press, unsigned code, std::uintptr_t window) {
            return RawKey(press, code, window);
        });
        if (raw_keys_ != nullptr) qApp->installNativeEventFilter(raw_keys_.get());
    }
    Mirror();
    // The Mirror() above may already have closed the main window. exit() does nothing before the
    // loop runs, so entering exec() then would wait for an end that has passed.
    if (!main_closed_) {
        main_frame_->show();
        main_frame_->activateWindow();
        main_->view->setFocus();
        frame_timer_->start();
        QApplication::exec();
    }
    if (frame_timer_ != nullptr) frame_timer_->stop();
    frame_log_.Flush();
    return 0;
}

// Runs once; later calls return at the flag. The same flag keeps audio() and gamepad() from making
// new devices after the closing.
void Shell::OnMainClosed() {
    if (main_closed_) return;
    main_closed_ = true;
    if (frame_timer_ != nullptr) frame_timer_->stop();
    if (repeat_timer_ != nullptr) repeat_timer_->stop();
    timers_.StopAll();
    for (auto& w : windows_) {
        if (!w->isMain) w->view->hide();
    }
    QCoreApplication::exit(0);
}

void Shell::OnSmallWindowClose(ui::Window& window) {
    // The window is captured by reference, so it must outlive a handler that waits for the frame
    // to end.
    Dispatch([&window] { window.Visible = false; });
}

void Shell::OnPainted(const ui::Window& window) {
    if (main_ == nullptr || main_->window != &window) return;
    frame_log_.Painted(QtPlatform::MonotonicMicros());
    if (!devices_asked_) {
        devices_asked_ = true;
        // A zero delay lets the painting return to the event loop before the search for devices
        // starts.
        QTimer::singleShot(0, this, [this] { LookForDevices(); });
    }
}

void Shell::LookForDevices() {
    if (MaySoundDeviceBeThere()) audio();
    // With controllers already being handled, no watch is needed.
    if (gamepad_ != nullptr) return;
    if (MayControllerBeThere())
        gamepad();
    else
        WatchForControllers();
}

void Shell::WatchForControllers() {
    if (input_watch_ != nullptr || main_closed_) return;
    const std::string folder = InputDeviceFolder();
    if (folder.empty()) return;
    input_watch_ = std::make_unique<QFileSystemWatcher>(QStringList{Utf8(folder)});
    QObject::connect(input_watch_.get(), &QFileSystemWatcher::directoryChanged, this, [this] {
        // The device manager gives a new node its owner and mode a moment after it appears.
        constexpr int kSettleMs = 300;
        QTimer::singleShot(kSettleMs, this, [this] {
            // Each change of the folder starts its own delay, so several can be pending; once one
            // has made the gamepad, the rest stop here.
            if (gamepad_ != nullptr || input_watch_ == nullptr) return;
            const QString now = Utf8(InputDeviceFolder());
            // The folder is asked for again because the answer can differ from the one the watch
            // began with.
            if (!input_watch_->directories().contains(now)) input_watch_->addPath(now);
            if (!MayControllerBeThere()) return;
            // release() empties input_watch_, which also ends the pending delays, and
            // deleteLater() leaves the deletion to the event loop.
            input_watch_.release()->deleteLater();
            gamepad();
        });
    });
}

// Null before there is a main window; after it has closed, only an Audio made earlier is returned.
Audio* Shell::audio() {
    if (audio_ == nullptr && main_ != nullptr && !main_closed_)
        audio_ = std::make_unique<Audio>(*main_->window);
    return audio_.get();
}

Gamepad* Shell::gamepad() {
    if (gamepad_ == nullptr && main_ != nullptr && !main_closed_)
        gamepad_ =
            std::make_unique<Gamepad>([this](int vk, bool down) { ControllerKey(vk, down); });
    return gamepad_.get();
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
    return menus_.action(item);
}

QTimer* Shell::timer(const ui::Timer& timer) const {
    return timers_.timer(timer);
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
    // The function returns a reference, so an unknown window needs an empty image that outlives
    // the call.
    static const QImage none;
    const WindowEntry* w = Find(window);
    return w != nullptr ? w->client : none;
}

}  // namespace ui::qt
