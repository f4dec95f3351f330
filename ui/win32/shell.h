#pragma once

#include <windows.h>

#include <cstdint>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ui/element.h"
#include "ui/frame_log.h"
#include "ui/held_handlers.h"
#include "ui/held_keys.h"
#include "ui/win32/audio.h"
#include "ui/win32/gamepad.h"
#include "ui/win32/menus.h"
#include "ui/win32/paint.h"

namespace ui::win32 {

class WinPlatform;

// The window library the game was written against, on Windows itself: it shows the windows
// the game hands it (the main window with its native menu bar, the small windows with real
// push buttons), turns window messages into calls of the handlers those elements carry, and
// after every handler brings the windows into line with the elements again. The frame loop is
// the idle work of the message loop; while a menu is open the system's menu loop holds it, as
// it did on the platform the game was made for. It knows nothing of any game.
class Shell {
  public:
    explicit Shell(WinPlatform* platform = nullptr);
    ~Shell();
    Shell(const Shell&) = delete;
    Shell& operator=(const Shell&) = delete;

    void SetApplicationTitle(const std::string& title) { title_ = title; }
    void AddMainWindow(ui::Window& window);
    // A small window with push buttons; shown, it does not take the keyboard from the game,
    // and its close box only hides it.
    void AddWindow(ui::Window& window);
    // The message loop, until the main window closes; the program's exit status.
    int Run();

    HWND mainWindow() const;

  private:
    struct ButtonEntry {
        ui::Button* button;
        HWND hwnd;
        std::string caption;
        bool visible = false;
    };
    struct WindowEntry {
        ui::Window* window = nullptr;
        bool isMain = false;
        HWND hwnd = nullptr;
        Image32 picture;
        ui::WindowPainter painted;  // what `picture` shows, element by element
        std::vector<ButtonEntry> buttons;
        HFONT buttonFont = nullptr;
        std::string caption;
        bool captionSet = false;
        UINT dpi = 96;
        int n = 0;      // device pixels per game pixel, 0 until laid out
        int scale = 0;  // the game's zoom as last laid out
        bool fullScreen = false;
        RECT normalPlace{};
        bool shown = false;
    };
    struct TimerEntry {
        ui::Timer* timer;
        UINT_PTR id;
        bool running = false;
        int interval = 0;
    };

    static LRESULT CALLBACK WindowProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp);
    LRESULT MainMessage(WindowEntry& w, UINT msg, WPARAM wp, LPARAM lp);
    LRESULT SmallMessage(WindowEntry& w, UINT msg, WPARAM wp, LPARAM lp);
    WindowEntry* Find(HWND hwnd) const;

    void Dispatch(std::function<void()> handler);
    void RunDeferred();
    void Mirror();
    void MirrorWindow(WindowEntry& w);
    void MirrorTimers();
    bool RunFrame();  // whether the idle handler wants to run again at once
    void Present();
    void PaintAndShow(WindowEntry& w);
    // Where the picture lies in a window's client area: n by n pixels each, from left, top.
    struct Placement {
        int n, left, top;
    };
    Placement PlacementOf(WindowEntry& w) const;
    void ShowPicture(WindowEntry& w, HDC dc, bool surround);
    void Layout(WindowEntry& w);
    void SetFullScreen(WindowEntry& w, bool on);
    void OnTimerMessage(UINT_PTR id);
    // Asks every controller slot, and reads the connected ones every few milliseconds while
    // there are any.
    void LookForPads();
    void PollWhilePadsConnected();

    void KeyMessage(bool down, WPARAM vk, LPARAM flags);
    void SendKey(int vk, bool down);
    void ControllerKey(int vk, bool down);
    void ReleaseKeys();
    void ScheduleRepeat();

    WinPlatform* platform_;
    std::string title_;
    std::vector<std::unique_ptr<WindowEntry>> windows_;
    WindowEntry* main_ = nullptr;
    MenuBar menus_;
    std::vector<TimerEntry> timers_;
    Painter painter_;
    HeldKeys keys_;
    std::unique_ptr<XInputPads> pads_;
    // The main window's cues, heard through waveOut; silent where there is no device.
    std::unique_ptr<WaveOutAudio> audio_;
    HWND tooltip_ = nullptr;
    std::wstring hint_;
    bool pads_polled_ = false;        // kPadTimer runs: some controller is connected
    unsigned frames_since_keep_ = 0;  // frames since the pictures in use were last sorted out
    FrameLog frame_log_;
    std::FILE* key_log_ = nullptr;
    bool in_frame_ = false;
    ui::HeldHandlers held_{in_frame_, [this] { Mirror(); }};
    bool presented_ = false;
    bool menu_open_ = false;
    bool main_closed_ = false;
};

}  // namespace ui::win32
