#pragma once

#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "ui/clock_platform.h"
#include "ui/element.h"
#include "ui/frame_log.h"
#include "ui/held_handlers.h"
#include "ui/held_keys.h"
#include "ui/menu_mirror.h"
#include "ui/shell_port.h"

namespace ui {

// What every shell does alike, once: the window library the game was written against, less
// what only a platform knows (ui/shell_port.h). It holds what each shell last showed of the
// windows, menus and timers the game handed it, runs the frame, keeps the game's handlers
// out of it, and after every handler brings the platform into line with the elements again,
// telling the platform only what changed. Every key of every source goes through it.
class ShellCore {
  public:
    // With a platform, the frame's wait shows the frame's picture before it waits.
    ShellCore(ShellPort& port, ClockPlatform* platform);
    ~ShellCore();
    ShellCore(const ShellCore&) = delete;
    ShellCore& operator=(const ShellCore&) = delete;

    // A window of the game, numbered in the order added; the main window has the menu bar,
    // the keys and the idle handler. The platform has made what shows it before.
    int AddWindow(Window& window, bool main);

    // How a frame went, for the platform's loop.
    enum class Frame : std::uint8_t {
        NotRun,    // inside a frame, before the main window came or after it closed
        MenuHeld,  // a menu has the keyboard: its loop held the idle handler
        NoIdle,    // the game has no idle handler
        Again,     // the idle handler wants to run again at once
        Done,      // the idle handler asked to wait for the next event
    };
    // One turn of the frame loop: the made-up repeats due, the frame's stamp, one call of the
    // main window's idle handler, its picture shown, then the handlers that came meanwhile
    // and the mirror.
    Frame RunFrame();
    // The main window's picture on screen, and every PictureRounds::kFrames frames a round.
    void Present();
    // Brings the platform into line with every element.
    void Mirror();

    // Runs a handler of the game, then mirrors; inside a frame it waits for the frame's end.
    // Once the main window has closed, nothing of the game runs.
    void Dispatch(std::function<void()> handler);

    // What the platform reports.
    void MenuClick(int item);
    void TimerTick(int timer);
    void ButtonClick(int window, int button);
    // A small window's close box: it only hides the window.
    void CloseWindow(int window);
    // The main window has gone: timers stop, and nothing of the game runs any more.
    void MainClosed();

    // A key of the keyboard. Escape and Return close the small window opened last while one
    // shows (none of the game's keys); true when such a key was taken so, its repeats and its
    // release too.
    bool SmallWindowKey(int vk, bool down, bool repeat);
    // A key-down or key-up of a game controller, taken only while the game has the keyboard.
    void ControllerKey(int vk, bool down);
    // Whether keys of the keyboard reach the game now.
    bool KeysReachGame() const;
    // Every held key of every source goes up: the game has lost the keyboard.
    void ReleaseKeys();
    // The keys the main window holds; every source of keys goes through it.
    HeldKeys& keys() { return keys_; }

    // What the platform asks back.
    Window* window(int id) const;
    int mainId() const { return main_; }
    int windowCount() const { return static_cast<int>(windows_.size()); }
    int WindowId(const Window& window) const;
    MenuItem* menuItem(int id) const { return menus_.item(id); }
    int MenuId(const MenuItem& item) const { return menus_.IdOf(item); }
    Timer* timer(int id) const;
    int TimerId(const Timer& timer) const;
    Button* button(int window, int index) const;
    bool inFrame() const { return in_frame_; }
    bool closed() const { return closed_; }
    // The small window opened last that still shows, or -1.
    int LastOpened() const;
    FrameLog& frameLog() { return frame_log_; }

  private:
    struct ButtonMirror {
        Button* button;
        std::string caption;
        bool visible = false;
        bool set = false;
    };
    struct WindowMirror {
        Window* window;
        bool main;
        std::vector<ButtonMirror> buttons;
        std::string caption;
        bool captioned = false;
        bool shown = false;
    };
    struct TimerMirror {
        Timer* timer;
        int interval = 0;  // as the platform runs it; 0 while stopped
    };

    void MirrorTimers();
    void MirrorWindow(int id);
    void SendKey(int vk, bool down);

    ShellPort& port_;
    ClockPlatform* platform_;
    std::vector<WindowMirror> windows_;
    MenuMirror menus_;
    std::vector<TimerMirror> timers_;
    std::vector<int> opened_;  // small windows on show, in the order they showed
    int main_ = -1;
    HeldKeys keys_;
    std::vector<int> taken_;  // Escape and Return while a small window has them
    bool in_frame_ = false;
    HeldHandlers held_{in_frame_, [this] { Mirror(); }};
    bool presented_ = false;
    bool closed_ = false;
    unsigned frames_since_round_ = 0;
    FrameLog frame_log_;
    std::FILE* key_log_ = nullptr;
};

}  // namespace ui
