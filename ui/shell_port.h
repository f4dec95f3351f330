#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "ui/element.h"
#include "ui/fit.h"
#include "ui/menu_mirror.h"

namespace ui {

// What only a platform knows, as the shell core (ui/shell_core.h) asks it. The core numbers
// everything: windows in the order they were added, menu items in the order of the tree
// (a submenu before its items), timers and buttons in the order their windows were added.
// The main window's menu bar is told what the menu mirror says (ui/menu_mirror.h).
class ShellPort : public MenuSink {
  public:
    // --- timers
    virtual void AddTimer(int id) { (void)id; }
    // Timer `id` ticks every `interval` ms from now on; 0 stops it.
    virtual void SetTimer(int id, int interval) = 0;

    // --- windows
    // Button `button` of window `window` (in drawing order), made once.
    virtual void AddButton(int window, int button, const Button& b) {
        (void)window, (void)button, (void)b;
    }
    // The core has numbered the window's parts (its menu items, buttons and timers); its
    // first mirror comes next.
    virtual void Added(int window) { (void)window; }
    virtual void SetCaption(int window, const std::string& caption) = 0;
    // A small window shows or hides; the main window shows when the loop starts.
    virtual void ShowWindow(int window, bool visible) = 0;
    // The platform's own upkeep of a window at every mirror: its size, full screen, screen.
    virtual void Layout(int window) { (void)window; }
    // The room the screen the window is on now leaves for its client area; none where the
    // platform cannot tell, and then no window size is greyed.
    virtual std::optional<ScreenRoom> ClientRoom(int window) const {
        (void)window;
        return std::nullopt;
    }
    // A button's caption or visibility changed (and once at first).
    virtual void SetButton(int window, int button, const Button& b) = 0;
    // Paints what changed of the window's picture and puts it on screen.
    virtual void PaintWindow(int window) = 0;
    // Lets go of the pixels of pictures none of `windows` showed in this round.
    virtual void EndPictureRound(const std::vector<const Window*>& windows) { (void)windows; }
    // The game asked the main window to close: the platform closes it, and tells the core
    // (ShellCore::MainClosed) once it has.
    virtual void CloseMain() = 0;
    // Whether a picture painted during a frame reaches the screen before the frame ends; a
    // page shows nothing until its task ends.
    virtual bool ShowsDuringFrame() const { return true; }
    // The sound output brought into line with the main window.
    virtual void MirrorSound() {}

    // --- keys and controllers
    // A monotonic millisecond clock, and the frame log's microseconds.
    virtual std::int64_t NowMs() = 0;
    virtual std::int64_t Micros() { return NowMs() * 1000; }
    // The next made-up repeat (ShellCore::keys().NextRepeat()) may have moved.
    virtual void RepeatMoved() {}
    // Whether a menu of the main window has the keyboard: then no frame runs and no key or
    // controller press reaches the game.
    virtual bool MenuOpen() const = 0;
    // Whether the main window has the keyboard (no other window or panel took it).
    virtual bool GameHasKeyboard() const = 0;
    // Every controller button counts as let go, so its next press is a press again.
    virtual void ReleaseControllers() {}
    // A handler of the game ran outside a frame.
    virtual void HandlerRan() {}
};

}  // namespace ui
