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
#include "ui/shell_core.h"
#include "ui/shell_port.h"
#include "ui/web/platform.h"

namespace ui::web {

// The window library the game was written against, in a web page: the shell core
// (ui/shell_core.h) over what only the page knows. It shows the windows the game hands it on
// canvases and HTML (shell.js), and turns the page's events into calls of the handlers those
// elements carry. It knows nothing of any game.
//
// Its rooms: shell.cpp (set-up, the page told what the core mirrors, the frame), held_keys.cpp
// (the page's keys, on-screen controls and controllers into the core), paint.cpp (the
// pictures painted here and handed to the page), describe.cpp, exports.cpp.
class Shell : private ui::ShellPort {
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
    // The page's fonts are in: every label is laid out again in them.
    void FontsArrived();
    // A window's element by name, as a line of JSON: what tests and tools read of the page.
    std::string Describe(const std::string& window, const std::string& element) const;
    // The hint of the topmost visible sprite at a point of a window's client area.
    std::string HintAt(int window, int x, int y) const;
    // The shell of this page, for the exported functions.
    static Shell* instance();

  private:
    struct LabelEntry;
    struct WindowEntry;
    struct Source;

    // What the shell core asks of the page (ui/shell_port.h). The keys (held_keys.cpp):
    void RepeatMoved() override { ScheduleRepeat(); }
    bool MenuOpen() const override { return menu_open_; }
    bool GameHasKeyboard() const override { return pad_game_has_keys_; }
    void ReleaseControllers() override { pad_keys_.ReleaseAll(); }
    // What the page is told (shell.cpp):
    void Added(int window) override;
    void AddMenuItem(int id, int parent, const ui::MenuItem& item, ui::MenuKind kind) override;
    void SetMenuItem(int id, const ui::MenuItem& item, bool enabled) override;
    void SetTimer(int id, int interval) override;
    void AddButton(int window, int button, const ui::Button& b) override;
    void SetButton(int window, int button, const ui::Button& b) override;
    void SetCaption(int window, const std::string& caption) override;
    void ShowWindow(int window, bool visible) override;
    void Layout(int window) override;
    void PaintWindow(int window) override;
    void CloseMain() override;
    void MirrorSound() override;
    // The page's clock, and its frames, which show nothing until the frame's task ends:
    std::int64_t NowMs() override;
    std::int64_t Micros() override;
    bool ShowsDuringFrame() const override { return false; }
    void HandlerRan() override;

    int Add(ui::Window& window, bool main);
    void SendState(WindowEntry& w);
    void Paint(WindowEntry& w);
    bool LabelsChanged(WindowEntry& w);
    void Schedule();
    int PictureId(const ui::Picture* picture);
    void ScheduleRepeat();
    bool FramesRun() const;
    static void OnRepeat(void* data);

    WebPlatform& platform_;
    std::vector<std::unique_ptr<WindowEntry>> windows_;  // by the core's number
    WindowEntry* main_ = nullptr;
    // The page's timeout of its next made-up repeat.
    long repeat_timer_ = 0;
    std::int64_t repeat_due_ = 0;  // when repeat_timer_ is due
    ui::ControllerKeys pad_keys_;
    std::array<ui::ControllerKeys::Pad, 4> pads_{};
    bool pad_game_has_keys_ = true;  // as the page said with the controller's last state
    std::unordered_map<const ui::Picture*, int> pictures_;
    std::unique_ptr<Source> source_;
    int labels_ = 0;  // the page's numbers given to labels so far
    bool running_ = false;
    bool menu_open_ = false;
    bool frame_held_ = false;  // a frame fell due while a menu was open
    bool idle_paused_ = false;
    // Last, so that it goes first: it lets go of the game's windows.
    ui::ShellCore core_;
};

}  // namespace ui::web
