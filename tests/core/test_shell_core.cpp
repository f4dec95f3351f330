// The shell core on a fake platform: what it tells the platform, and when the game's handlers
// run, with no window system at all.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "ui/picture_rounds.h"
#include "ui/shell_core.h"
#include "ui/vkeys.h"

namespace {

// A platform that writes down what it is asked, on a clock that only moves when told.
class FakePort : public ui::ShellPort {
  public:
    std::vector<std::string> log;
    std::int64_t now = 0;
    bool menuOpen = false;
    bool hasKeyboard = true;
    ui::ShellCore* core = nullptr;  // told when the main window has gone

    void AddMenuItem(int id, int parent, const ui::MenuItem& item, ui::MenuKind kind) override {
        const char* k = kind == ui::MenuKind::Separator ? "line"
                        : kind == ui::MenuKind::Submenu ? "submenu"
                                                        : "command";
        Note("add " + std::to_string(id) + " in " + std::to_string(parent) + " " + k + " " +
             item.Caption);
    }
    void SetMenuItem(int id, const ui::MenuItem& item, bool enabled) override {
        Note("item " + std::to_string(id) + " " + item.Caption + (item.Checked ? " checked" : "") +
             (enabled ? "" : " greyed"));
    }
    void SetTimer(int id, int interval) override {
        Note("timer " + std::to_string(id) + " " + std::to_string(interval));
    }
    void SetCaption(int window, const std::string& caption) override {
        Note("caption " + std::to_string(window) + " " + caption);
    }
    void ShowWindow(int window, bool visible) override {
        Note(std::string(visible ? "show " : "hide ") + std::to_string(window));
    }
    void SetButton(int window, int button, const ui::Button& b) override {
        Note("button " + std::to_string(window) + "." + std::to_string(button) + " " + b.Caption +
             (b.Visible ? "" : " hidden"));
    }
    void PaintWindow(int window) override { Note("paint " + std::to_string(window)); }
    void EndPictureRound(const std::vector<const ui::Window*>& windows) override {
        Note("round of " + std::to_string(windows.size()));
    }
    void CloseMain() override {
        Note("close");
        core->MainClosed();
    }
    std::int64_t NowMs() override { return now; }
    bool MenuOpen() const override { return menuOpen; }
    std::optional<ui::ScreenRoom> room;  // none: the platform cannot tell
    std::optional<ui::ScreenRoom> ClientRoom(int) const override { return room; }
    bool GameHasKeyboard() const override { return hasKeyboard; }
    void ReleaseControllers() override { Note("controllers let go"); }

    void Note(std::string s) { log.push_back(std::move(s)); }
    // What was asked since the last call.
    std::vector<std::string> Take() { return std::exchange(log, {}); }
};

// The frame's wait on a clock of its own: the picture first, then the clock moves on.
class FakeClock : public ui::ClockPlatform {
  public:
    std::int64_t micros = 0;
    std::int64_t Micros() override { return micros; }

  protected:
    void WaitUntil(const Deadline& d) override {
        if (!d.Passed(Tick())) micros = d.micros;
    }
};

// A main window with a menu and a timer, and two small windows with a button each; every
// handler writes into the same log as the platform, so their order shows.
struct ShellCoreTest : testing::Test {
    FakePort port;
    FakeClock clock;
    ui::ShellCore core{port, &clock};

    ui::Window main, help, about;
    ui::MenuItem file, start, line, titled, quit;
    ui::Timer tick;
    ui::Button helpOk, aboutOk;

    ShellCoreTest() {
        port.core = &core;
        main.Caption = "Game";
        file.Caption = "File";
        start.Caption = "Start";
        line.separator = true;
        titled.separator = true;
        titled.Caption = "A separator with a caption";
        quit.Caption = "Quit";
        file.items = {&start, &line, &titled, &quit};
        for (ui::MenuItem* m : file.items)
            m->parent = &file;
        main.menu = {&file};
        start.OnClick = [this] { port.Note("game: start"); };
        tick.Interval = 50;
        tick.OnTimer = [this] { port.Note("game: tick"); };
        main.timers = {&tick};
        main.OnKeyDown = [this](int vk) { port.Note("game: down " + std::to_string(vk)); };
        main.OnKeyUp = [this](int vk) { port.Note("game: up " + std::to_string(vk)); };
        for (auto [w, b, name] :
             {std::tuple{&help, &helpOk, "Help"}, {&about, &aboutOk, "About"}}) {
            w->Caption = name;
            b->Caption = "OK";
            w->elements = {b};
            b->OnClick = [w] { w->Visible = false; };
        }
    }
    void AddAll() {
        core.AddWindow(main, true);
        core.AddWindow(help, false);
        core.AddWindow(about, false);
        port.Take();
    }
};

using Log = std::vector<std::string>;

TEST_F(ShellCoreTest, BuildsTheMenuInTreeOrderAndMirrorsOnlyWhatChanged) {
    core.AddWindow(main, true);
    // A separator draws a line only without a caption; a line has no state to mirror.
    EXPECT_EQ(port.Take(),
              (Log{"add 0 in -1 submenu File", "add 1 in 0 command Start", "add 2 in 0 line ",
                   "add 3 in 0 command A separator with a caption", "add 4 in 0 command Quit",
                   "item 0 File", "item 1 Start", "item 3 A separator with a caption",
                   "item 4 Quit", "caption 0 Game"}));
    core.Mirror();
    EXPECT_EQ(port.Take(), Log{});

    start.Checked = true;
    quit.Enabled = false;
    main.Caption = "Game, level 2";
    core.Mirror();
    EXPECT_EQ(port.Take(),
              (Log{"item 1 Start checked", "item 4 Quit greyed", "caption 0 Game, level 2"}));

    // After a click the item is set again whatever the platform did to it.
    core.MenuClick(1);
    EXPECT_EQ(port.Take(), (Log{"game: start", "item 1 Start checked"}));
    core.MenuClick(2);  // a line: nothing to click
    core.MenuClick(99);
    EXPECT_EQ(port.Take(), Log{});
}

// A Window Size item the screen the main window is on cannot show is greyed, and offered again
// once the window is on a screen where it fits; the game's own greying stays.
TEST_F(ShellCoreTest, WindowSizesTooBigForTheScreenAreGreyed) {
    ui::MenuItem sizes, x1, x2, x3, full;
    sizes.Caption = "Window Size";
    std::tuple<ui::MenuItem*, const char*, int> rows[] = {
        {&x1, "1x", 1}, {&x2, "2x", 2}, {&x3, "3x", 3}, {&full, "Full Screen", 0}};
    for (auto [item, caption, zoom] : rows) {
        item->Caption = caption;
        item->zoom = zoom;
        item->parent = &sizes;
        sizes.items.push_back(item);
    }
    main.menu.push_back(&sizes);
    main.ClientWidth = 512;
    main.ClientHeight = 384;
    port.room = ui::ScreenRoom{1366, 768 - 19};
    core.AddWindow(main, true);
    const Log built = port.Take();
    const int first = core.MenuId(x1);
    auto item = [&](int i, const char* text) { return "item " + std::to_string(first + i) + text; };
    // Built on the laptop's screen: only 1x and Full Screen.
    for (const std::string& want :
         {item(0, " 1x"), item(1, " 2x greyed"), item(2, " 3x greyed"), item(3, " Full Screen")}) {
        EXPECT_NE(std::find(built.begin(), built.end(), want), built.end()) << want;
    }
    port.room = ui::ScreenRoom{1280, 1024 - 19};
    core.Mirror();
    EXPECT_EQ(port.Take(), Log{item(1, " 2x")});
    port.room = ui::ScreenRoom{1920, 1200 - 19};
    x2.Enabled = false;  // the game's
    core.Mirror();
    EXPECT_EQ(port.Take(), (Log{item(1, " 2x greyed"), item(2, " 3x")}));
    port.room = ui::ScreenRoom{1366, 768 - 19};
    core.Mirror();
    EXPECT_EQ(port.Take(), Log{item(2, " 3x greyed")});
    // A platform that cannot tell greys no size.
    port.room.reset();
    x2.Enabled = true;
    core.Mirror();
    EXPECT_EQ(port.Take(), (Log{item(1, " 2x"), item(2, " 3x")}));
}

TEST_F(ShellCoreTest, TimersStartStopAndRetimeAndAStaleTickIsDropped) {
    AddAll();
    tick.Enabled = true;
    core.Mirror();
    tick.Interval = 20;
    core.Mirror();
    core.Mirror();
    EXPECT_EQ(port.Take(), (Log{"timer 0 50", "timer 0 20"}));

    core.TimerTick(0);
    EXPECT_EQ(port.Take(), Log{"game: tick"});

    // Disabled behind the platform's back: a tick it had queued already is dropped.
    tick.Enabled = false;
    core.TimerTick(0);
    EXPECT_EQ(port.Take(), Log{});

    // Held back by a frame in which the game disabled the timer: dropped as well.
    tick.Enabled = true;
    main.OnIdle = [this](bool& done) {
        core.TimerTick(0);
        tick.Enabled = false;
        done = true;
    };
    EXPECT_EQ(core.RunFrame(), ui::ShellCore::Frame::Done);
    EXPECT_EQ(port.Take(), (Log{"paint 0", "timer 0 0"}));
}

TEST_F(ShellCoreTest, AFrameRunsRepeatsThenTheIdleHandlerThenWhatCameMeanwhile) {
    AddAll();
    core.keys().SetRate({100, 50});
    core.ControllerKey(ui::VK_LEFT, true);  // a controller repeats nothing by itself
    port.now = 130;
    main.OnIdle = [this](bool& done) {
        port.Note("game: frame");
        core.MenuClick(1);
        core.ButtonClick(1, 0);  // none shows, but the handler runs all the same
        done = false;
    };
    EXPECT_EQ(core.RunFrame(), ui::ShellCore::Frame::Again);
    EXPECT_EQ(port.Take(), (Log{"game: down 37", "game: down 37", "game: frame", "paint 0",
                                "game: start", "item 1 Start"}));

    // A frame that waits is shown before the wait, once.
    main.OnIdle = [this](bool& done) {
        clock.WaitFrame(10);
        port.Note("game: after the wait");
        done = true;
    };
    port.now = 140;
    EXPECT_EQ(core.RunFrame(), ui::ShellCore::Frame::Done);
    EXPECT_EQ(port.Take(), (Log{"paint 0", "game: after the wait"}));

    // A menu holds the frame; no idle handler, no frame.
    port.menuOpen = true;
    EXPECT_EQ(core.RunFrame(), ui::ShellCore::Frame::MenuHeld);
    port.menuOpen = false;
    main.OnIdle = nullptr;
    EXPECT_EQ(core.RunFrame(), ui::ShellCore::Frame::NoIdle);
    EXPECT_EQ(port.Take(), Log{});
}

TEST_F(ShellCoreTest, EverySixtyFourthPictureEndsARoundOfPictures) {
    AddAll();
    int rounds = 0;
    for (unsigned i = 0; i < 3 * ui::PictureRounds::kFrames; ++i) {
        core.Present();
        for (const std::string& s : port.Take())
            rounds += s == "round of 3";
    }
    EXPECT_EQ(rounds, 3);
}

TEST_F(ShellCoreTest, SmallWindowsShowHideAndCloseAndTheirButtonsFollow) {
    AddAll();
    help.Show();
    helpOk.Caption = "Close";
    core.Mirror();
    EXPECT_EQ(port.Take(), (Log{"button 1.0 Close", "show 1", "paint 1"}));
    core.Mirror();
    EXPECT_EQ(port.Take(), Log{"paint 1"});  // a window on show is painted as it changes

    help.Close();
    core.Mirror();
    EXPECT_EQ(port.Take(), Log{"hide 1"});
    EXPECT_FALSE(help.Visible);
    EXPECT_FALSE(help.closeRequested);

    // The close box hides the window; the main window has none of that.
    about.Show();
    core.Mirror();
    port.Take();
    core.CloseWindow(2);
    core.CloseWindow(0);
    EXPECT_EQ(port.Take(), Log{"hide 2"});
}

TEST_F(ShellCoreTest, EscapeAndReturnCloseTheSmallWindowOpenedLast) {
    AddAll();
    // Without a small window on show they are the game's.
    EXPECT_FALSE(core.SmallWindowKey(ui::VK_ESCAPE, true, false));
    about.Show();
    core.Mirror();
    help.Show();
    core.Mirror();
    port.Take();

    EXPECT_TRUE(core.SmallWindowKey(ui::VK_ESCAPE, true, false));
    EXPECT_TRUE(core.SmallWindowKey(ui::VK_ESCAPE, true, true));  // a repeat closes no more
    EXPECT_TRUE(core.SmallWindowKey(ui::VK_ESCAPE, false, false));
    EXPECT_EQ(port.Take(), (Log{"hide 1", "paint 2"}));
    EXPECT_FALSE(help.Visible);
    EXPECT_TRUE(about.Visible);

    EXPECT_FALSE(core.SmallWindowKey(ui::VK_SPACE, true, false));  // every other key: the game's
    EXPECT_TRUE(core.SmallWindowKey(ui::VK_RETURN, true, false));
    EXPECT_TRUE(core.SmallWindowKey(ui::VK_RETURN, false, false));
    EXPECT_EQ(port.Take(), Log{"hide 2"});

    EXPECT_FALSE(core.SmallWindowKey(ui::VK_RETURN, true, false));
    EXPECT_FALSE(core.SmallWindowKey(ui::VK_RETURN, false, false));

    // Shown again, the first one is the last opened.
    for (ui::Window* w : {&help, &about}) {
        w->Show();
        core.Mirror();
    }
    help.Hide();
    core.Mirror();
    help.Show();
    core.Mirror();
    port.Take();
    EXPECT_TRUE(core.SmallWindowKey(ui::VK_ESCAPE, true, false));
    EXPECT_EQ(port.Take(), (Log{"hide 1", "paint 2"}));
}

TEST_F(ShellCoreTest, ControllerPressesReachTheGameOnlyWhileItHasTheKeyboard) {
    AddAll();
    for (auto [menu, keyboard] : {std::pair{true, true}, {false, false}}) {
        port.menuOpen = menu;
        port.hasKeyboard = keyboard;
        core.ControllerKey(ui::VK_SPACE, true);
        EXPECT_EQ(port.Take(), Log{"controllers let go"});
        EXPECT_FALSE(core.keys().IsHeld(ui::VK_SPACE));
    }
    port.menuOpen = false;
    port.hasKeyboard = true;
    core.ControllerKey(ui::VK_SPACE, true);
    core.keys().Down(ui::VK_LEFT, false);
    core.ReleaseKeys();
    EXPECT_EQ(port.Take(), (Log{"game: down 32", "game: down 37", "game: up 32", "game: up 37",
                                "controllers let go"}));
}

TEST_F(ShellCoreTest, ClosingTheMainWindowLetsGoOfKeysStopsTimersAndEndsTheGame) {
    AddAll();
    tick.Enabled = true;
    core.Mirror();
    core.keys().Down(ui::VK_SHIFT, false);
    port.Take();
    main.Close();
    core.Mirror();
    EXPECT_EQ(port.Take(), (Log{"close", "game: up 16", "controllers let go", "timer 0 0"}));
    EXPECT_TRUE(core.closed());

    // Nothing of the game runs any more.
    core.MenuClick(1);
    core.TimerTick(0);
    core.keys().Down(ui::VK_SPACE, false);
    main.OnIdle = [this](bool&) { port.Note("game: frame"); };
    EXPECT_EQ(core.RunFrame(), ui::ShellCore::Frame::NotRun);
    core.Mirror();
    EXPECT_EQ(port.Take(), Log{});
}

}  // namespace
