#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "ui/controller_keys.h"
#include "ui/element.h"
#include "ui/held_keys.h"
#include "ui/web/platform.h"

namespace ui::web {

// The window library the game was written against, in a web page: it shows the windows the
// game hands it on canvases and HTML (shell.js), and turns the page's events into calls of
// the handlers those elements carry. After every handler it brings the page into line with
// the elements again. It knows nothing of any game.
class Shell {
  public:
    explicit Shell(WebPlatform& platform);
    ~Shell();
    Shell(const Shell&) = delete;
    Shell& operator=(const Shell&) = delete;

    void SetApplicationTitle(const std::string& title);
    // The main window: the menu bar from its menu, its client area, its keys and its idle
    // handler.
    void AddMainWindow(ui::Window& window);
    // A small window with push buttons, shown as a panel over the page; its close box hides it.
    void AddWindow(ui::Window& window);
    // Starts the frame loop and returns: the page's own event loop runs it from here on.
    void Run();

    // What the page reports (the exported functions of shell.cpp come here).
    bool Frame();  // whether one ran
    void Key(bool down, bool repeat, const std::string& code, const std::string& key);
    // A key held on the page's own controls: the shell repeats it.
    void Input(int vk, bool down);
    // What game controller `index` holds: the bits of its mapped buttons (d-pad left, up,
    // right, down, south, west, east, Start) and its left stick (-32768 .. 32767, y down);
    // `gameHasKeys` is false while a menu or a panel of the page has the keyboard.
    void Pad(int index, int buttons, int x, int y, bool gameHasKeys);
    void PadGone(int index);
    void ReleaseHeldKeys();
    void MenuOpen(bool open);
    void MenuClick(int item);
    void TimerTick(int timer);
    void ButtonClick(int button);
    void CloseWindow(int window);
    void PageResized();
    // Paints the windows on show now: what changed since their last paint, or all of it.
    void Repaint(bool all);
    // A window's element by name, as a line of JSON: what tests and tools read of the page.
    std::string Describe(const std::string& window, const std::string& element) const;
    // The hint of the topmost visible sprite at a point of a window's client area.
    std::string HintAt(int window, int x, int y) const;
    // The shell of this page, for the exported functions.
    static Shell* instance();

  private:
    struct MenuEntry;
    struct TimerEntry;
    struct LabelEntry;
    struct WindowEntry;
    struct Source;

    void Dispatch(const std::function<void()>& handler);
    void Mirror();
    void MirrorWindow(WindowEntry& w);
    void Paint(WindowEntry& w);
    void Present();
    void Schedule();
    void BuildMenu(ui::MenuItem& item, int parent);
    void AddTimers(ui::Window& window);
    int PictureId(const ui::Picture* picture);
    void KeyDown(int vk);
    void KeyUp(int vk);
    void ScheduleRepeat();
    bool FramesRun() const;
    void ControllerKey(int vk, bool down);
    static void OnRepeat(void* data);
    int WindowId(const WindowEntry& w) const;

    WebPlatform& platform_;
    std::vector<std::unique_ptr<WindowEntry>> windows_;
    WindowEntry* main_ = nullptr;
    std::vector<std::unique_ptr<MenuEntry>> menu_;
    std::vector<std::unique_ptr<TimerEntry>> timers_;
    // The one place that knows which keys are held, and the page's timeout of its next
    // made-up repeat.
    ui::HeldKeys keys_;
    long repeat_timer_ = 0;
    std::int64_t repeat_due_ = 0;  // when repeat_timer_ is due
    ui::ControllerKeys pad_keys_;
    std::array<ui::ControllerKeys::Pad, 4> pads_{};
    bool pad_game_has_keys_ = true;  // as the page said with the controller's last state
    std::unordered_map<const ui::Picture*, int> pictures_;
    std::unique_ptr<Source> source_;
    int labels_ = 0;  // the page's numbers given to labels so far
    bool running_ = false;
    bool in_frame_ = false;
    bool presented_ = false;
    bool menu_open_ = false;
    bool frame_held_ = false;  // a frame fell due while a menu was open
    bool idle_paused_ = false;
    bool ended_ = false;
};

}  // namespace ui::web
