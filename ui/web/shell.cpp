/*
 * Connects the shell core to the page in both directions. What the core mirrors of windows, menus,
 * buttons and timers goes out through the page calls, and the page's events come back in as calls
 * of the core. Frames form a chain: the page calls Frame, which runs one and books the next,
 * unless a menu holds it or the idle handler is at rest; closing the menu or a handler that ran
 * then picks the chain up again. Windows are added first, the main one through AddMainWindow, and
 * Run starts the chain.
 */
#include "ui/web/shell.h"

#include <emscripten/eventloop.h>

#include "ui/web/audio.h"
#include "ui/web/controls.h"
#include "ui/web/page_calls.h"
#include "ui/web/shell_entries.h"

namespace ui::web {
namespace {

Shell* g_shell = nullptr;

// The desktop's key repeat: the first after half a second, then thirty a second.
constexpr ui::RepeatRate kRepeatRate{500, 33};

}  // namespace

// The lambda given to pad_keys_ uses core_, which is built after it because it is declared last,
// so it must not be called during construction.
Shell::Shell(WebPlatform& platform)
    : platform_(platform),
      pad_keys_([this](int vk, bool down) { core_.ControllerKey(vk, down); }),
      core_(*this, &platform) {
    g_shell = this;
    core_.keys().SetRate(kRepeatRate);
}

Shell::~Shell() {
    // The pending timeout would otherwise fire for a shell that is gone.
    if (repeat_timer_ != 0) emscripten_clear_timeout(repeat_timer_);
    if (g_shell == this) g_shell = nullptr;
}

Shell* Shell::instance() {
    return g_shell;
}

void Shell::SetApplicationTitle(const std::string& title) {
    page_title(title.c_str());
}

int Shell::Add(ui::Window& window, bool main) {
    auto w = std::make_unique<WindowEntry>();
    w->window = &window;
    // The number is the window's index in windows_, and the methods below look windows up by it.
    // Windows are therefore only appended, in the same order as they are handed to the core.
    w->id = static_cast<int>(windows_.size());
    w->isMain = main;
    windows_.push_back(std::move(w));
    return windows_.back()->id;
}

void Shell::AddMainWindow(ui::Window& window) {
    const int id = Add(window, true);
    // Set before the core gets the window, because Added reads main_.
    main_ = windows_.back().get();
    main_->visible = true;
    page_window(id, 1, window.ClientWidth, window.ClientHeight);
    ConnectCues(window);
    core_.AddWindow(window, true);
}

void Shell::AddWindow(ui::Window& window) {
    const int id = Add(window, false);
    page_window(id, 0, window.ClientWidth, window.ClientHeight);
    core_.AddWindow(window, false);
}

// --- what the core mirrors, told to the page -------------------------------------------------

void Shell::AddMenuItem(int id, int parent, const ui::MenuItem& item, ui::MenuKind kind) {
    page_menu_add(id, parent, item.Caption.c_str(), kind == ui::MenuKind::Separator ? 1 : 0,
                  item.shortcut.c_str(), kind == ui::MenuKind::Submenu ? 1 : 0, item.radio ? 1 : 0,
                  item.zoom);
}

void Shell::Added(int window) {
    // The page's own controls, declared by the game, once the menu items have their numbers.
    if (window == main_->id)
        AddControls(*main_->window,
                    [this](const ui::MenuItem* item) { return core_.MenuId(*item); });
}

void Shell::SetMenuItem(int id, const ui::MenuItem& item, bool enabled) {
    page_menu_state(id, item.Caption.c_str(), item.Checked ? 1 : 0, enabled ? 1 : 0);
}

void Shell::SetTimer(int id, int interval) {
    page_timer(id, interval);
}

// Buttons are numbered window by window: the window's number in the high bits.
void Shell::AddButton(int window, int button, const ui::Button& b) {
    // Button 3 of window 2 becomes 2003, which ButtonClick splits again. This holds only for
    // button numbers below 1000.
    page_button(window, window * 1000 + button, b.Left, b.Top, b.Width, b.Height);
}

void Shell::SetButton(int window, int button, const ui::Button& b) {
    page_button_state(window * 1000 + button, b.Caption.c_str(), b.Visible ? 1 : 0);
}

void Shell::SetCaption(int window, const std::string& caption) {
    WindowEntry& w = *windows_[static_cast<std::size_t>(window)];
    w.caption = caption;
    // Makes the next Layout send the state, even if scale, full screen and language are as before.
    w.told = false;
}

void Shell::ShowWindow(int window, bool visible) {
    WindowEntry& w = *windows_[static_cast<std::size_t>(window)];
    w.visible = visible;
    SendState(w);
}

void Shell::Layout(int window) {
    WindowEntry& w = *windows_[static_cast<std::size_t>(window)];
    const ui::Window& win = *w.window;
    if (w.told && w.scale == win.scale && w.fullScreen == win.fullScreen &&
        w.language == win.language)
        return;
    // Compared before SendState, which overwrites the remembered value.
    const bool fullScreenChanged = w.told && w.fullScreen != win.fullScreen;
    SendState(w);
    // Like any change of who has the keyboard: no key stays held across it.
    if (fullScreenChanged && w.isMain) core_.ReleaseKeys();
}

void Shell::SendState(WindowEntry& w) {
    const ui::Window& window = *w.window;
    w.told = true;
    w.scale = window.scale;
    w.fullScreen = window.fullScreen;
    w.language = window.language;
    page_window_state(w.id, w.caption.c_str(), w.visible ? 1 : 0, w.scale, w.fullScreen ? 1 : 0,
                      window.color.r, window.color.g, window.color.b, w.language.c_str());
}

void Shell::PaintWindow(int window) {
    Paint(*windows_[static_cast<std::size_t>(window)]);
}

void Shell::MirrorSound() {
    if (main_ == nullptr) return;
    // Qualified because the member of the same name hides the namespace's function.
    ui::web::MirrorSound(*main_->window);
    MirrorControls(*main_->window);
}

void Shell::CloseMain() {
    // A page cannot close its tab: the game stops and the page says so.
    core_.MainClosed();
    page_ended();
}

// Read from Now and not from Tick, so it does not wrap at 2^32.
std::int64_t Shell::NowMs() {
    return static_cast<std::int64_t>(WebPlatform::Now());
}

std::int64_t Shell::Micros() {
    return platform_.Micros();
}

// --- the frame -------------------------------------------------------------------------------

void Shell::HandlerRan() {
    // Any event wakes a frame loop that the idle handler had put to sleep.
    if (idle_paused_ && running_) {
        // Cleared at once, so that several handlers in a row book one frame and not one each.
        idle_paused_ = false;
        page_schedule(0);
    }
}

void Shell::Run() {
    // A second call would start a second chain of frames beside the first.
    if (main_ == nullptr || running_) return;
    running_ = true;
    core_.Mirror();
    page_schedule(0);
}

// Only Again books the next frame. The other results end the chain, and the flag set here says who
// resumes it: frame_held_ the closing menu, idle_paused_ the next handler that runs.
bool Shell::Frame() {
    switch (core_.RunFrame()) {
        case ui::ShellCore::Frame::NotRun:
            return false;
        case ui::ShellCore::Frame::MenuHeld:
            frame_held_ = true;
            return false;
        case ui::ShellCore::Frame::NoIdle:
            idle_paused_ = true;
            // With no frame booked, the key repeats need their own timeout looked at again.
            ScheduleRepeat();
            return false;
        case ui::ShellCore::Frame::Done:
            idle_paused_ = true;
            ScheduleRepeat();
            return true;
        case ui::ShellCore::Frame::Again:
            break;
    }
    Schedule();
    return true;
}

void Shell::Schedule() {
    double end = 0;
    // Taking the wait clears it, so a frame that did not wait is followed by one booked at 0, not
    // at an old deadline.
    page_schedule(platform_.TakeWaitEnd(end) ? end : 0);
}

// --- what the page reports -------------------------------------------------------------------

void Shell::MenuOpen(bool open) {
    // A repeated report changes nothing, so keys are let go only when a menu really opens.
    if (open == menu_open_) return;
    menu_open_ = open;
    if (open) {
        // An open menu has the keyboard.
        ReleaseHeldKeys();
    } else if (frame_held_ && !core_.closed()) {
        // A frame is booked only if one fell due under the menu; otherwise the chain is still
        // running or resting and needs no second one.
        frame_held_ = false;
        page_schedule(0);
    }
}

void Shell::MenuClick(int id) {
    core_.MenuClick(id);
}

void Shell::TimerTick(int id) {
    core_.TimerTick(id);
}

void Shell::ButtonClick(int id) {
    // Division rounds toward zero, so -1 would otherwise pass for window 0, button -1.
    if (id >= 0) core_.ButtonClick(id / 1000, id % 1000);
}

void Shell::CloseWindow(int id) {
    core_.CloseWindow(id);
}

void Shell::PageResized() {
    Repaint(true);
}

void Shell::FontsArrived() {
    // The source is made by the first Paint; before that no label has been laid out in the old
    // fonts.
    if (source_) ++source_->lettersGeneration;
    Repaint(true);
}

void Shell::Repaint(bool all) {
    for (auto& w : windows_) {
        // Hidden windows are marked too, so that their next paint is a full one.
        if (all) w->whole = true;
        // The main window is painted whatever its Visible says.
        if (w->isMain || w->window->Visible) Paint(*w);
    }
}

}  // namespace ui::web
