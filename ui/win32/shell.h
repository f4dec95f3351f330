#pragma once

#include <windows.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ui/element.h"
#include "ui/shell_core.h"
#include "ui/shell_port.h"
#include "ui/win32/audio.h"
#include "ui/win32/gamepad.h"
#include "ui/win32/menus.h"
#include "ui/win32/paint.h"

namespace ui::win32 {

class WinPlatform;

// The window library the game was written against, on Windows itself: the shell core
// (ui/shell_core.h) over what only Win32 knows. It shows the windows the game hands it (the
// main window with its native menu bar, the small windows with real push buttons) and turns
// window messages into calls of the handlers those elements carry. The frame loop is the
// idle work of the message loop; while a menu is open the system's menu loop holds it, as it
// did on the platform the game was made for. It knows nothing of any game.
//
// Its rooms: shell.cpp (set-up, the windows made), windows.cpp (their mirror: captions,
// sizes, full screen, buttons), picture.cpp (their pictures on screen), frame_loop.cpp (the
// message loop and the frame), timers.cpp, input.cpp (keys, controllers, hints),
// messages.cpp (the window procedures), menus.cpp.
class Shell : private ui::ShellPort {
  public:
    explicit Shell(WinPlatform* platform = nullptr);
    ~Shell() override;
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
        HWND hwnd;
    };
    struct WindowEntry {
        ui::Window* window = nullptr;
        int id = 0;  // the shell core's number of the window
        bool isMain = false;
        HWND hwnd = nullptr;
        Image32 picture;
        ui::WindowPainter painted;  // what `picture` shows, element by element
        std::vector<ButtonEntry> buttons;
        HFONT buttonFont = nullptr;
        UINT dpi = 96;
        int n = 0;      // device pixels per game pixel, 0 until laid out
        int scale = 0;  // the game's zoom as last laid out
        bool fullScreen = false;
        RECT normalPlace{};
    };
    // Where the picture lies in a window's client area: n by n pixels each, from left, top.
    struct Placement {
        int n, left, top;
    };

    // What the shell core asks of Win32 (ui/shell_port.h), room by room. shell.cpp:
    void AddMenuItem(int id, int parent, const ui::MenuItem& item, ui::MenuKind kind) override;
    void SetMenuItem(int id, const ui::MenuItem& item, bool enabled) override;
    void AddButton(int window, int button, const ui::Button& b) override;
    void CloseMain() override;
    void MirrorSound() override;
    std::int64_t NowMs() override;
    std::int64_t Micros() override;
    // windows.cpp:
    void SetCaption(int window, const std::string& caption) override;
    void ShowWindow(int window, bool visible) override;
    void Layout(int window) override;
    // The work area of the monitor the window is on, less its frame, title and menu bar.
    std::optional<ui::ScreenRoom> ClientRoom(int window) const override;
    void SetButton(int window, int button, const ui::Button& b) override;
    // picture.cpp:
    void PaintWindow(int window) override;
    void EndPictureRound(const std::vector<const ui::Window*>& windows) override;
    // timers.cpp:
    void SetTimer(int id, int interval) override;
    // input.cpp; the menu loop is open between WM_ENTERMENULOOP and WM_EXITMENULOOP.
    bool MenuOpen() const override { return menu_open_; }
    bool GameHasKeyboard() const override;
    void ReleaseControllers() override;

    // messages.cpp
    static LRESULT CALLBACK WindowProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp);
    bool SharedMessage(WindowEntry& w, UINT msg, WPARAM wp, LPARAM lp, LRESULT& result);
    LRESULT MainMessage(WindowEntry& w, UINT msg, WPARAM wp, LPARAM lp);
    LRESULT SmallMessage(WindowEntry& w, UINT msg, WPARAM wp, LPARAM lp);
    void MainDestroyed();
    WindowEntry* Find(HWND hwnd) const;
    WindowEntry& Entry(int id) const { return *windows_[static_cast<std::size_t>(id)]; }

    // windows.cpp
    void SetFullScreen(WindowEntry& w, bool on);
    void Relayout(WindowEntry& w);
    // Moves the main window back onto the screen it is on, as far as it fits.
    void KeepOnScreen(WindowEntry& w);

    // picture.cpp
    Placement PlacementOf(WindowEntry& w) const;
    void ShowPicture(WindowEntry& w, HDC dc, bool surround);

    // timers.cpp
    void OnTimerMessage(UINT_PTR id);
    void StartControllers();
    // Asks every controller slot, and reads the connected ones every few milliseconds while
    // there are any.
    void LookForPads();
    void DeviceChanged();
    void PollWhilePadsConnected();

    // input.cpp
    void KeyMessage(bool down, WPARAM vk, LPARAM flags);
    void AddHints();
    void HintAt(WindowEntry& w, LPARAM lp);
    bool HintAsked(LPARAM lp);

    std::string title_;
    std::vector<std::unique_ptr<WindowEntry>> windows_;  // by the core's number
    WindowEntry* main_ = nullptr;
    MenuBar menus_;
    Painter painter_;
    std::unique_ptr<XInputPads> pads_;
    // The main window's cues, heard through waveOut; silent where there is no device.
    std::unique_ptr<WaveOutAudio> audio_;
    HWND tooltip_ = nullptr;
    std::wstring hint_;
    bool pads_polled_ = false;  // kPadTimer runs: some controller is connected
    bool menu_open_ = false;
    // Last, so that it goes first: it lets go of the game's windows.
    ui::ShellCore core_;
};

}  // namespace ui::win32
