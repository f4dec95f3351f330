/*
 * Runs the game as a Qt application: core_ holds the game's side, and this code gives it windows,
 * menus, timers, sound and controllers, and hands clicks, ticks and controller keys back to it.
 * Run shows the main window and holds the frame timer back until the window is exposed or a short
 * wait is over. The first paint then starts the search for devices. Closing the main window stops
 * the timers and leaves the event loop, after which Run flushes the frame log.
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
    : menus_([this](int id) { core_.MenuClick(id); }),
      timers_([this](int id) { core_.TimerTick(id); }),
      core_(*this, platform) {
    // The event loop ends through OnMainClosed instead, whichever windows are still open.
    qApp->setQuitOnLastWindowClosed(false);
    qApp->installEventFilter(this);
}

Shell::~Shell() {
    // The filters go first, so that events sent while the windows are deleted no longer reach a
    // half-destroyed shell. qApp is null when the application object died before the shell.
    if (qApp != nullptr) qApp->removeEventFilter(this);
    if (qApp != nullptr && raw_keys_ != nullptr) qApp->removeNativeEventFilter(raw_keys_.get());
    input_watch_.reset();
    gamepad_.reset();
    audio_.reset();
    timers_.StopAll();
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

void Shell::MirrorSound() {
    if (audio_ != nullptr) audio_->Mirror();
}

void Shell::CloseMain() {
    if (main_frame_ != nullptr) main_frame_->close();
}

std::int64_t Shell::NowMs() {
    return Micros() / 1000;
}

std::int64_t Shell::Micros() {
    // A clock set in clock_ replaces the machine's, and NowMs follows it, rounding down: 1999
    // microseconds are 1 millisecond.
    return clock_ ? clock_() : QtPlatform::MonotonicMicros();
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
    core_.Mirror();
    // Asked after the mirroring, because an exit requested before exec has no effect on the loop:
    // entering it with a closed core would leave nothing to end it.
    if (!core_.closed()) {
        main_frame_->show();
        main_frame_->activateWindow();
        main_->view->setFocus();
        StartFramesOnceExposed();
        QApplication::exec();
    }
    if (frame_timer_ != nullptr) frame_timer_->stop();
    core_.frameLog().Flush();
    return 0;
}

// Does nothing once the core is closed. Small windows are only hidden here; the destructor deletes
// them.
void Shell::OnMainClosed() {
    if (core_.closed()) return;
    core_.MainClosed();
    if (frame_timer_ != nullptr) frame_timer_->stop();
    if (repeat_timer_ != nullptr) repeat_timer_->stop();
    timers_.StopAll();
    for (auto& w : windows_) {
        if (!w->isMain) w->view->hide();
    }
    QCoreApplication::exit(0);
}

void Shell::OnSmallWindowClose(ui::Window& window) {
    core_.CloseWindow(core_.WindowId(window));
}

void Shell::StartFramesOnceExposed() {
    frames_wait_for_expose_ = true;
    // A window the window system never shows (on another desktop, say) still gets its frames.
    constexpr int kLongestWaitMs = 250;
    // Whichever comes first, the exposure or this timer, clears the flag and starts the frames;
    // the later one finds it cleared and does nothing.
    QTimer::singleShot(kLongestWaitMs, this, [this] {
        if (main_ != nullptr) OnExposed(*main_->window);
    });
}

void Shell::OnExposed(const ui::Window& window) {
    if (!frames_wait_for_expose_ || main_ == nullptr || main_->window != &window) return;
    frames_wait_for_expose_ = false;
    if (frame_timer_ != nullptr && !core_.closed()) frame_timer_->start();
}

void Shell::OnPainted(const ui::Window& window) {
    if (main_ == nullptr || main_->window != &window) return;
    core_.frameLog().Painted(Micros());
    if (!devices_asked_) {
        devices_asked_ = true;
        // Queued rather than called, so that opening devices does not hold up the paint in
        // progress. The flag makes this happen at the first paint only.
        QTimer::singleShot(0, this, [this] { LookForDevices(); });
    }
}

void Shell::LookForDevices() {
    if (MaySoundDeviceBeThere()) audio();
    // A gamepad someone already asked for needs neither a second look nor a watcher.
    if (gamepad_ != nullptr) return;
    if (MayControllerBeThere())
        gamepad();
    else
        WatchForControllers();
}

void Shell::WatchForControllers() {
    if (input_watch_ != nullptr || core_.closed()) return;
    const std::string folder = InputDeviceFolder();
    if (folder.empty()) return;
    input_watch_ = std::make_unique<QFileSystemWatcher>(QStringList{Utf8(folder)});
    QObject::connect(input_watch_.get(), &QFileSystemWatcher::directoryChanged, this, [this] {
        // The device manager gives a new node its owner and mode a moment after it appears.
        constexpr int kSettleMs = 300;
        QTimer::singleShot(kSettleMs, this, [this] {
            // One plugged-in device can change the folder several times, and each change queues
            // its own look. The first to find a controller empties input_watch_, and the rest stop
            // here.
            if (gamepad_ != nullptr || input_watch_ == nullptr) return;
            const QString now = Utf8(InputDeviceFolder());
            // The folder to watch may be another one by now; one already watched is not added
            // twice.
            if (!input_watch_->directories().contains(now)) input_watch_->addPath(now);
            if (!MayControllerBeThere()) return;
            // release empties the pointer at once, while the watcher itself is deleted later from
            // the event loop.
            input_watch_.release()->deleteLater();
            gamepad();
        });
    });
}

// Created at the first call that finds a main window and an open core; until then the result is
// null. One that exists is still returned after the core closed.
Audio* Shell::audio() {
    if (audio_ == nullptr && main_ != nullptr && !core_.closed())
        audio_ = std::make_unique<Audio>(*main_->window);
    return audio_.get();
}

// Created on demand under the same conditions as audio(). Its keys go straight to the core, past
// HandleKey and its handling of repeats.
Gamepad* Shell::gamepad() {
    if (gamepad_ == nullptr && main_ != nullptr && !core_.closed())
        gamepad_ =
            std::make_unique<Gamepad>([this](int vk, bool down) { core_.ControllerKey(vk, down); });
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
    // An id outside the range of added items gives null.
    return menus_.action(core_.MenuId(item));
}

QTimer* Shell::timer(const ui::Timer& timer) const {
    return timers_.timer(core_.TimerId(timer));
}

void Shell::AddMenuItem(int id, int parent, const ui::MenuItem& item, ui::MenuKind kind) {
    menus_.Add(id, parent, item, kind);
}

void Shell::SetMenuItem(int id, const ui::MenuItem& item, bool enabled) {
    menus_.Set(id, item, enabled);
}

void Shell::AddTimer(int id) {
    timers_.Add(id);
}

void Shell::SetTimer(int id, int interval) {
    timers_.Set(id, interval);
}

// Searches every window by the button's address; null when no window has it.
QPushButton* Shell::button(const ui::Button& button) const {
    for (const auto& w : windows_) {
        for (const ButtonEntry& b : w->buttons) {
            if (b.button == &button) return b.push;
        }
    }
    return nullptr;
}

const QImage& Shell::picture(const ui::Window& window) const {
    // Stands in for a window without an entry, so that the returned reference stays valid after
    // the call.
    static const QImage none;
    const WindowEntry* w = Find(window);
    return w != nullptr ? w->client : none;
}

}  // namespace ui::qt
