#pragma once

#include <QImage>
#include <QObject>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ui/element.h"
#include "ui/frame_log.h"
#include "ui/held_handlers.h"
#include "ui/qt/keys.h"
#include "ui/qt/menus.h"
#include "ui/qt/render.h"
#include "ui/qt/timers.h"
#include "ui/qt/window_system_repeats.h"

class QAbstractNativeEventFilter;
class QAction;
class QFileSystemWatcher;
class QMainWindow;
class QMenuBar;
class QPushButton;
class QTimer;
class QWidget;

namespace ui::qt {

class Audio;
class Gamepad;
class QtPlatform;

// The window library the game was written against, on Qt Widgets: it shows the windows the
// game hands it, paints their elements, and turns Qt's events into calls of the handlers
// those elements carry. After every handler it brings the widgets, menu actions and timers
// into line with the elements again. It knows nothing of any game.
//
// Its rooms: shell.cpp (set-up, mirroring, the loop), windows.cpp (the windows and their
// pictures), frame_loop.cpp (the frame and the handlers around it), input.cpp (events of the
// window system), keys.cpp (key codes, held keys), menus.cpp, timers.cpp, client_view.cpp.
class Shell : public QObject {
  public:
    // With a platform, the frame's wait shows the frame's picture before it sleeps.
    explicit Shell(QtPlatform* platform = nullptr);
    ~Shell() override;
    Shell(const Shell&) = delete;
    Shell& operator=(const Shell&) = delete;

    // The name the window system shows for the running program.
    void SetApplicationTitle(const std::string& title);
    // The main window: a menu bar from its menu, its client area, its keys and its idle
    // handler. Closing it ends Run().
    void AddMainWindow(ui::Window& window);
    // A small always-on-top window with push buttons; its close box hides it.
    void AddWindow(ui::Window& window);
    // The message loop, until the main window closes. Returns 0.
    int Run();

    // One turn of the frame loop: one call of the main window's idle handler, the picture
    // shown, the state mirrored. The loop's timer calls it whenever no event waits.
    void RunFrame();
    // Brings every widget, menu action and timer into line with the elements.
    void Mirror();

    // The keys the main window holds; every source of keys goes through it.
    HeldKeys& keys() { return keys_; }
    // The game controllers; they reach the game through keys() as well.
    // Made when first asked for, or once the first picture is on screen: looking for
    // controllers takes time the first picture need not wait for.
    Gamepad* gamepad();
    // The main window's cues, heard. Made when first asked for, or once the first picture is
    // on screen: looking for a sound device can take a tenth of a second.
    Audio* audio();
    // Once the first picture is on screen: the sound device where one may be there, the
    // controllers where one is plugged in, and else a watch for the first to come.
    void LookForDevices();

    // Views for tests and tools.
    QMainWindow* mainWindow() const;
    QWidget* topLevel(const ui::Window& window) const;
    QWidget* view(const ui::Window& window) const;
    QAction* action(const ui::MenuItem& item) const;
    QTimer* timer(const ui::Timer& timer) const;
    QPushButton* button(const ui::Button& button) const;
    // The client area as last painted, at 1x.
    const QImage& picture(const ui::Window& window) const;
    bool frameRunning() const { return in_frame_; }

    // Parts of the event handling, public for the widgets of this shell.
    bool eventFilter(QObject* watched, QEvent* event) override;
    void OnMainClosed();
    void OnSmallWindowClose(ui::Window& window);
    // A view has put `window`'s picture on screen.
    void OnPainted(const ui::Window& window);

  private:
    struct ButtonEntry;
    struct WindowEntry;

    // Runs a handler of the game, then mirrors. Inside a frame (a nested event loop) it waits
    // for the frame to end: handlers never run during a frame.
    void Dispatch(std::function<void()> handler);
    void RunDeferred();
    void Present();
    void PaintWindow(WindowEntry& w);
    void MirrorWindow(WindowEntry& w);
    void WatchForControllers();
    void SetFullScreen(WindowEntry& w, bool on);
    void SendKey(int vk, bool down);
    void ScheduleRepeat();
    bool InMainWindow(QObject* object) const;
    bool HandleKey(QEvent* event);
    // A key event of the window system before Qt handles it; true drops it.
    bool RawKey(bool press, unsigned code, std::uintptr_t window);
    // Whether a menu of the main window has the keyboard: a menu or submenu open, or the menu
    // bar itself in keyboard mode.
    bool MenuOpen() const;
    // A key-down or key-up of a game controller, taken only while the game has the keyboard.
    void ControllerKey(int vk, bool down);
    // Every held key of every source goes up: the game has lost the keyboard.
    void ReleaseKeys();
    void OpenMenuBar();
    void AfterMenuClosed();
    WindowEntry* Find(const ui::Window& window) const;

    QtPlatform* platform_;
    Renderer renderer_;
    std::vector<std::unique_ptr<WindowEntry>> windows_;
    WindowEntry* main_ = nullptr;
    QMainWindow* main_frame_ = nullptr;
    mutable QMenuBar* menu_bar_ = nullptr;  // the main frame's, once found
    Menus menus_;
    Timers timers_;
    HeldKeys keys_;
    QTimer* frame_timer_ = nullptr;
    QTimer* repeat_timer_ = nullptr;  // the next made-up key repeat
    std::int64_t repeat_due_ = 0;     // when repeat_timer_ fires, while it runs
    // The window system's key events before Qt's, where its repeats can be told apart.
    std::unique_ptr<QAbstractNativeEventFilter> raw_keys_;
    WindowSystemRepeats repeats_;
    std::unique_ptr<Gamepad> gamepad_;
    std::unique_ptr<Audio> audio_;
    std::unique_ptr<QFileSystemWatcher> input_watch_;  // for the first controller to come
    bool in_frame_ = false;
    ui::HeldHandlers held_{in_frame_, [this] { Mirror(); }};
    bool presented_ = false;
    bool idle_paused_ = false;
    bool menu_hold_ = false;  // frames wait for the open menu to close
    bool alt_alone_ = false;  // Alt is down and no other key went down since
    bool main_closed_ = false;
    unsigned frames_since_keep_ = 0;  // frames since the pictures in use were last sorted out
    bool devices_asked_ = false;      // the sound device and the controllers are on their way
    FrameLog frame_log_;
};

}  // namespace ui::qt
