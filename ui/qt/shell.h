#pragma once

#include <QImage>
#include <QObject>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ui/element.h"
#include "ui/qt/keys.h"
#include "ui/qt/menus.h"
#include "ui/qt/render.h"
#include "ui/qt/timers.h"
#include "ui/qt/window_system_repeats.h"
#include "ui/shell_core.h"
#include "ui/shell_port.h"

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

// The window library the game was written against, on Qt Widgets: the shell core
// (ui/shell_core.h) over what only Qt knows. It shows the windows the game hands it, paints
// their elements, and turns Qt's events into calls of the handlers those elements carry. It
// knows nothing of any game.
//
// Its rooms: shell.cpp (set-up, the loop, devices), windows.cpp (the windows and their
// pictures), frame_loop.cpp (the frame loop's timers), input.cpp (events of the window
// system), keys.cpp (key codes), menus.cpp, timers.cpp, client_view.cpp.
class Shell : public QObject, private ui::ShellPort {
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
    void Mirror() { core_.Mirror(); }

    // The keys the main window holds; every source of keys goes through it.
    HeldKeys& keys() { return core_.keys(); }
    // The clock the made-up key repeats and the frame log read, in microseconds: the
    // monotonic clock unless a test sets a clock of its own.
    void SetClock(std::function<std::int64_t()> micros) { clock_ = std::move(micros); }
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
    bool frameRunning() const { return core_.inFrame(); }

    // Parts of the event handling, public for the widgets of this shell.
    bool eventFilter(QObject* watched, QEvent* event) override;
    void OnMainClosed();
    void OnSmallWindowClose(ui::Window& window);
    // The window system has shown `window`'s view: its picture can be painted now.
    void OnExposed(const ui::Window& window);
    // A view has put `window`'s picture on screen.
    void OnPainted(const ui::Window& window);

  private:
    struct ButtonEntry;
    struct WindowEntry;

    void StartFramesOnceExposed();

    // What the shell core asks of Qt (ui/shell_port.h), room by room. windows.cpp:
    void AddButton(int window, int button, const ui::Button& b) override;
    void SetCaption(int window, const std::string& caption) override;
    void ShowWindow(int window, bool visible) override;
    void Layout(int window) override;
    std::optional<ui::ScreenRoom> ClientRoom(int window) const override;
    // Moves the main window, whose frame is to be `frame` big, back onto its screen.
    void KeepOnScreen(WindowEntry& w, QSize frame);
    void SetButton(int window, int button, const ui::Button& b) override;
    void PaintWindow(int window) override;
    void EndPictureRound(const std::vector<const ui::Window*>& windows) override;
    // shell.cpp:
    void AddMenuItem(int id, int parent, const ui::MenuItem& item, ui::MenuKind kind) override;
    void SetMenuItem(int id, const ui::MenuItem& item, bool enabled) override;
    void AddTimer(int id) override;
    void SetTimer(int id, int interval) override;
    void CloseMain() override;
    void MirrorSound() override;
    std::int64_t NowMs() override;
    std::int64_t Micros() override;
    // frame_loop.cpp and input.cpp:
    void RepeatMoved() override;
    bool GameHasKeyboard() const override;
    void ReleaseControllers() override;

    void Paint(WindowEntry& w);
    void WatchForControllers();
    void SetFullScreen(WindowEntry& w, bool on);
    bool InMainWindow(QObject* object) const;
    bool HandleKey(QEvent* event);
    // A key event of the window system before Qt handles it; true drops it.
    bool RawKey(bool press, unsigned code, std::uintptr_t window);
    // Whether a menu of the main window has the keyboard: a menu or submenu open, or the menu
    // bar itself in keyboard mode after F10 or a lone Alt.
    bool MenuOpen() const override;
    QMenuBar* MenuBar() const;  // the main window's, once it has one
    // Every held key of every source goes up: the game has lost the keyboard.
    void ReleaseKeys();
    void OpenMenuBar();
    void AfterMenuClosed();
    WindowEntry* Find(const ui::Window& window) const;

    Renderer renderer_;
    std::vector<std::unique_ptr<WindowEntry>> windows_;
    WindowEntry* main_ = nullptr;
    QMainWindow* main_frame_ = nullptr;
    mutable QMenuBar* menu_bar_ = nullptr;  // the main frame's, once found
    Menus menus_;
    Timers timers_;
    QTimer* frame_timer_ = nullptr;
    QTimer* repeat_timer_ = nullptr;  // the next made-up key repeat
    std::int64_t repeat_due_ = 0;     // when repeat_timer_ fires, while it runs
    std::function<std::int64_t()> clock_;
    // The window system's key events before Qt's, where its repeats can be told apart.
    std::unique_ptr<QAbstractNativeEventFilter> raw_keys_;
    WindowSystemRepeats repeats_;
    std::unique_ptr<Gamepad> gamepad_;
    std::unique_ptr<Audio> audio_;
    std::unique_ptr<QFileSystemWatcher> input_watch_;  // for the first controller to come
    bool idle_paused_ = false;
    bool menu_hold_ = false;  // frames wait for the open menu to close
    bool alt_alone_ = false;  // Alt is down and no other key went down since
    // F10 or a lone Alt gave the menu bar the keyboard, and no menu of it has closed since.
    bool bar_by_keys_ = false;
    bool devices_asked_ = false;  // the sound device and the controllers are on their way
    // Frames wait for the main window to be on screen: a first frame before it sleeps out
    // its budget with the window system's expose queued behind it, and its picture, drawn
    // into a window not yet shown, reaches the screen only after that whole frame.
    bool frames_wait_for_expose_ = false;
    // Last, so that it goes first: it lets go of the game's windows.
    ui::ShellCore core_;
};

}  // namespace ui::qt
