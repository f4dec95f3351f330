// The shell driven through Qt's own event path: keys as the window system delivers them,
// menu actions, timers, the frame loop and the small windows, on windows built right here.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFontInfo>
#include <QKeyEvent>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QTimerEvent>
#include <QWindow>
#include <deque>
#include <fstream>
#include <string>
#include <vector>

#include "tests/core/program_fixture.h"
#include "ui/element.h"
#include "ui/qt/platform.h"
#include "ui/qt/render.h"
#include "ui/qt/shell.h"

// Qt's own entry for a key event from the window system, shortcuts first; its tests use it too.
Q_GUI_EXPORT void qt_handleKeyEvent(QWindow* w, QEvent::Type t, int k, Qt::KeyboardModifiers mods,
                                    const QString& text = QString(), bool autorep = false,
                                    ushort count = 1);

namespace {

using ui::qt::Shell;

// Lets Qt work until `done` holds or a second has passed.
template <typename F>
bool WaitFor(F done, int ms = 1000) {
    QElapsedTimer t;
    t.start();
    while (!done() && t.elapsed() < ms) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    return done();
}

// One tick of an active timer, as Qt delivers it, whenever a test says: the tests that count
// ticks give their timers an interval long enough that none comes by itself.
void Tick(QTimer* t) {
    ASSERT_NE(t, nullptr);
    ASSERT_TRUE(t->isActive());
    QTimerEvent e(t->timerId());
    QCoreApplication::sendEvent(t, &e);
}

// A main window of a made-up game: its keys and menu are recorded.
struct Game {
    ui::Window main;
    ui::MenuItem File, Start, Sep, Quit, Options, Fast, Slow, Size, Big;
    ui::Timer repeat;
    std::vector<std::string> log;

    Game() {
        main.Caption = "Test game";
        main.ClientWidth = 64;
        main.ClientHeight = 48;
        main.color = ui::colors::Black;
        main.Visible = true;
        Start.Caption = "Start";
        Start.shortcut = "F2";
        Start.OnClick = [this] { log.push_back("start"); };
        Sep.separator = true;
        Quit.Caption = "Quit";
        Quit.OnClick = [this] { main.Close(); };
        File.Caption = "File";
        File.items = {&Start, &Sep, &Quit};
        Fast.Caption = "Fast";
        Slow.Caption = "Slow";
        Slow.Checked = true;
        Fast.OnClick = [this] {
            Fast.Checked = true;
            Slow.Checked = false;
            Slow.Enabled = false;
            Options.Caption = "Asetukset";
        };
        Size.Caption = "Size";
        Big.Caption = "Big";
        Big.OnClick = [this] { main.scale = 2; };
        Size.items = {&Big};
        Options.Caption = "Options";
        Options.items = {&Fast, &Slow, &Size};
        main.menu = {&File, &Options};
        repeat.Interval = 100;
        main.timers = {&repeat};
        main.OnKeyDown = [this](int k) { log.push_back("down " + std::to_string(k)); };
        main.OnKeyUp = [this](int k) { log.push_back("up " + std::to_string(k)); };
    }
};

// The small windows: painted from their elements, a real push button, hidden by their close box.
struct SmallWindow {
    ui::Window w;
    ui::Bar box;
    ui::Button ok;
    SmallWindow() {
        w.Caption = "How it works";
        w.ClientWidth = 120;
        w.ClientHeight = 80;
        w.AlwaysOnTop = true;
        w.color = ui::colors::Silver;
        box.SetBounds(4, 4, 20, 10);
        box.fill = ui::colors::White;
        ok.SetBounds(30, 50, 60, 24);
        ok.Caption = "OK";
        ok.OnClick = [this] { w.Hide(); };
        w.elements = {&box, &ok};
    }
};

// The game's window shown and active, with the keyboard.
class ShellTest : public ::testing::Test {
  protected:
    void SetUp() override {
        shell.AddMainWindow(game.main);
        // A held modifier repeats only in the tests that ask for it, at a rate of their own.
        shell.keys().SetRate({60000, 1000});
        QMainWindow* w = shell.mainWindow();
        w->show();
        w->activateWindow();
        shell.view(game.main)->setFocus();
        ASSERT_TRUE(WaitFor([w] { return QApplication::activeWindow() == w; }));
    }

    QWindow* window() { return shell.mainWindow()->windowHandle(); }
    void Press(int key, bool repeat = false) {
        qt_handleKeyEvent(window(), QEvent::KeyPress, key, Qt::NoModifier, {}, repeat);
    }
    void Release(int key, bool repeat = false) {
        qt_handleKeyEvent(window(), QEvent::KeyRelease, key, Qt::NoModifier, {}, repeat);
    }

    Game game;
    // Small windows of a test: like the game's windows, they outlive the shell.
    std::deque<SmallWindow> small;
    Shell shell;
};

TEST(KeyMapping, QtKeysBecomeTheGamesVirtualKeyCodes) {
    struct Case {
        int qt;
        int vk;
    };
    for (const Case& c :
         {Case{Qt::Key_Shift, 16}, Case{Qt::Key_Control, 17}, Case{Qt::Key_Space, 32},
          Case{Qt::Key_Left, 37}, Case{Qt::Key_Up, 38}, Case{Qt::Key_Right, 39},
          Case{Qt::Key_Down, 40}, Case{Qt::Key_A, 'A'}, Case{Qt::Key_Z, 'Z'}, Case{Qt::Key_0, '0'},
          Case{Qt::Key_9, '9'}, Case{Qt::Key_Return, 13}, Case{Qt::Key_Escape, 27},
          Case{Qt::Key_F1, 112}, Case{Qt::Key_F2, 113}, Case{Qt::Key_Alt, 18}}) {
        EXPECT_EQ(ui::qt::VirtualKey(c.qt), c.vk) << std::hex << c.qt;
    }
    // Every other key has a code of its own, never one of the seven the game acts on; the
    // punctuation keys that share Qt codes with them ('%' is 37, '(' is 40) included.
    const std::vector<int> game = {16, 17, 32, 37, 38, 39, 40};
    for (int qt : {int(Qt::Key_Percent), int(Qt::Key_Ampersand), int(Qt::Key_Apostrophe),
                   int(Qt::Key_ParenLeft), int(Qt::Key_Exclam), int(Qt::Key_Comma),
                   int(Qt::Key_Tab), int(Qt::Key_F10), int(Qt::Key_Meta), int(Qt::Key_Adiaeresis),
                   int(Qt::Key_unknown), int(Qt::Key_Shift + 1000)}) {
        const int vk = ui::qt::VirtualKey(qt);
        EXPECT_EQ(std::count(game.begin(), game.end(), vk), 0) << std::hex << qt << " -> " << vk;
        EXPECT_NE(vk, ui::qt::VirtualKey(Qt::Key_A)) << std::hex << qt;
    }
    EXPECT_NE(ui::qt::VirtualKey(Qt::Key_Percent), ui::qt::VirtualKey(Qt::Key_Ampersand));
}

TEST_F(ShellTest, HeldModifiersRepeatAndKeysTheSystemRepeatsDoNot) {
    // The repeats on a made-up clock: Qt's timer only says when to look, the clock says what
    // is due, so what the game gets does not depend on how busy the machine is.
    std::int64_t now = 5'000'000;  // ms
    shell.SetClock([&] { return now * 1000; });
    shell.keys().SetRate({20, 10});
    auto count = [&](const std::string& s) {
        return std::count(game.log.begin(), game.log.end(), s);
    };
    auto settle = [] { WaitFor([] { return false; }, 60); };
    Press(Qt::Key_Shift);
    settle();
    EXPECT_EQ(count("down 16"), 1) << "no repeat before the delay";
    now += 20;
    EXPECT_TRUE(WaitFor([&] { return count("down 16") == 2; }));
    now += 25;  // the repeats of 30 and 40 ms are due, that of 50 ms not yet
    EXPECT_TRUE(WaitFor([&] { return count("down 16") == 4; }));
    settle();
    EXPECT_EQ(count("down 16"), 4);
    Release(Qt::Key_Shift);

    // An arrow repeats by the window system's own repeats only; Ctrl stops taking ours the
    // moment the window system repeats it.
    Press(Qt::Key_Left);
    Press(Qt::Key_Control);
    Press(Qt::Key_Control, true);
    now += 150;
    settle();
    EXPECT_EQ(count("down 16"), 4);
    EXPECT_EQ(count("down 37"), 1);
    EXPECT_EQ(count("down 17"), 2);
    Release(Qt::Key_Left);
    Release(Qt::Key_Control);
}

TEST_F(ShellTest, KeysReachTheMainWindowAndRepeatedReleasesAreDropped) {
    Press(Qt::Key_Left);
    // The window system repeats a held key as release-press pairs.
    Release(Qt::Key_Left, true);
    Press(Qt::Key_Left, true);
    Release(Qt::Key_Left, true);
    Press(Qt::Key_Left, true);
    Release(Qt::Key_Left);
    Press(Qt::Key_Control);
    Release(Qt::Key_Control);
    EXPECT_EQ(game.log, (std::vector<std::string>{"down 37", "down 37", "down 37", "up 37",
                                                  "down 17", "up 17"}));
}

TEST_F(ShellTest, LosingTheKeyboardReleasesEveryHeldKey) {
    Press(Qt::Key_Up);
    Press(Qt::Key_Control);
    Press(Qt::Key_Left);
    Release(Qt::Key_Left);
    game.log.clear();

    QWidget other;
    other.show();
    other.activateWindow();
    ASSERT_TRUE(WaitFor([&] { return QApplication::activeWindow() == &other; }));
    std::sort(game.log.begin(), game.log.end());
    EXPECT_EQ(game.log, (std::vector<std::string>{"up 17", "up 38"}));

    // Back again, nothing is held any more: a second loss releases nothing.
    game.log.clear();
    shell.mainWindow()->activateWindow();
    ASSERT_TRUE(WaitFor([&] { return QApplication::activeWindow() == shell.mainWindow(); }));
    other.activateWindow();
    ASSERT_TRUE(WaitFor([&] { return QApplication::activeWindow() == &other; }));
    EXPECT_TRUE(game.log.empty());
}

TEST_F(ShellTest, AnOpenMenuReleasesHeldKeysAndHoldsTheFrames) {
    int frames = 0;
    game.main.OnIdle = [&](bool& done) {
        done = false;
        ++frames;
    };
    Press(Qt::Key_Up);
    game.log.clear();
    // A submenu open counts as much as a menu of the bar.
    QMenu* size = shell.action(game.Size)->menu();
    ASSERT_NE(size, nullptr);
    size->popup(QPoint(10, 10));
    ASSERT_TRUE(WaitFor([] { return QApplication::activePopupWidget() != nullptr; }));
    EXPECT_EQ(game.log, (std::vector<std::string>{"up 38"}));

    shell.RunFrame();
    shell.RunFrame();
    EXPECT_EQ(frames, 0);
    // Timer ticks go on meanwhile.
    int ticks = 0;
    game.repeat.OnTimer = [&] { ++ticks; };
    game.repeat.Interval = 60000;
    game.repeat.Enabled = true;
    shell.Mirror();
    Tick(shell.timer(game.repeat));
    Tick(shell.timer(game.repeat));
    EXPECT_EQ(ticks, 2);
    EXPECT_EQ(frames, 0);

    // Closed, the frames come back by themselves.
    size->close();
    EXPECT_TRUE(WaitFor([&] { return frames >= 1; }));
}

TEST_F(ShellTest, F10AndALoneAltOpenTheMenuBarWhichAnswersTheKeyboard) {
    int frames = 0;
    game.main.OnIdle = [&](bool& done) {
        done = false;
        ++frames;
    };
    auto popup = [] { return qobject_cast<QMenu*>(QApplication::activePopupWidget()); };
    QMenu* file = shell.action(game.File)->menu();
    QMenu* options = shell.action(game.Options)->menu();

    for (int opener : {int(Qt::Key_F10), int(Qt::Key_Alt)}) {
        SCOPED_TRACE(opener);
        game.log.clear();
        Press(opener);
        Release(opener);
        ASSERT_TRUE(WaitFor([&] { return popup() == file; }));
        // Inside the menu the keys are the menu's: the game sees none and runs no frame.
        Press(Qt::Key_Down);
        Press(Qt::Key_Space);
        Release(Qt::Key_Space);
        shell.RunFrame();
        EXPECT_EQ(frames, 0);
        Press(Qt::Key_Escape);
        EXPECT_TRUE(WaitFor([&] { return popup() == nullptr && frames > 0; }));
        // Escape gave the keyboard back to the game, not to a highlighted menu bar.
        Press(Qt::Key_Left);
        Release(Qt::Key_Left);
        EXPECT_EQ(game.log.back(), "up 37");
        frames = 0;
    }
    // Alt reaches the game like any other key; so does a key pressed with it.
    EXPECT_EQ(game.log, (std::vector<std::string>{"down 18", "up 18", "down 37", "up 37"}));
    game.log.clear();
    Press(Qt::Key_Alt);
    Press(Qt::Key_Left);
    Release(Qt::Key_Left);
    Release(Qt::Key_Alt);
    QCoreApplication::processEvents();
    EXPECT_EQ(popup(), nullptr);
    EXPECT_EQ(game.log, (std::vector<std::string>{"down 18", "down 37", "up 37", "up 18"}));
    // Nor does Alt held for a click.
    Press(Qt::Key_Alt);
    QMouseEvent click(QEvent::MouseButtonPress, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton,
                      Qt::LeftButton, Qt::AltModifier);
    QCoreApplication::sendEvent(shell.view(game.main), &click);
    Release(Qt::Key_Alt);
    QCoreApplication::processEvents();
    EXPECT_EQ(popup(), nullptr);

    // Right goes on to the next menu, Down to an item, Return picks it.
    Press(Qt::Key_F10);
    ASSERT_TRUE(WaitFor([&] { return popup() == file; }));
    Press(Qt::Key_Right);
    ASSERT_TRUE(WaitFor([&] { return popup() == options; }));
    for (int i = 0; i < 4 && options->activeAction() != shell.action(game.Fast); ++i)
        Press(Qt::Key_Down);
    ASSERT_EQ(options->activeAction(), shell.action(game.Fast));
    Press(Qt::Key_Return);
    EXPECT_TRUE(WaitFor([&] { return game.Fast.Checked && popup() == nullptr; }));
}

TEST_F(ShellTest, GameKeysReachTheGameWhateverHasFocusAndDoNothingElseInQt) {
    // A push button in the window holds the focus: the game still sees every key first, the
    // button is not pressed by Space and Tab moves no focus.
    QPushButton other(shell.view(game.main));
    other.setFocusPolicy(Qt::StrongFocus);
    other.show();
    int clicks = 0;
    QObject::connect(&other, &QPushButton::clicked, [&] { ++clicks; });
    other.setFocus();
    ASSERT_EQ(QApplication::focusWidget(), &other);
    for (int key : {int(Qt::Key_Left), int(Qt::Key_Right), int(Qt::Key_Up), int(Qt::Key_Down),
                    int(Qt::Key_Space), int(Qt::Key_Tab)}) {
        Press(key);
        Release(key);
        QCoreApplication::processEvents();
        EXPECT_EQ(QApplication::focusWidget(), &other) << std::hex << key;
        EXPECT_EQ(shell.mainWindow()->menuBar()->activeAction(), nullptr) << std::hex << key;
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << std::hex << key;
    }
    EXPECT_EQ(clicks, 0);
    // Each key once down and once up, in order.
    EXPECT_EQ(game.log,
              (std::vector<std::string>{"down 37", "up 37", "down 39", "up 39", "down 38", "up 38",
                                        "down 40", "up 40", "down 32", "up 32", "down 9", "up 9"}));
}

TEST_F(ShellTest, MenuShortcutRunsTheItemAndNotTheKeyHandler) {
    Press(Qt::Key_F2);
    EXPECT_EQ(game.log, (std::vector<std::string>{"start"}));
    game.log.clear();
    game.Start.Enabled = false;
    shell.Mirror();
    Press(Qt::Key_F2);
    EXPECT_EQ(std::count(game.log.begin(), game.log.end(), "start"), 0);
}

TEST_F(ShellTest, MenuBarIsBuiltFromTheItemsAndMirroredAfterEveryHandler) {
    QAction* fast = shell.action(game.Fast);
    QAction* slow = shell.action(game.Slow);
    QAction* options = shell.action(game.Options);
    ASSERT_NE(fast, nullptr);
    EXPECT_EQ(options->text(), "Options");
    EXPECT_EQ(shell.action(game.Start)->shortcut(), QKeySequence(Qt::Key_F2));
    EXPECT_TRUE(shell.action(game.Sep)->isSeparator());
    EXPECT_TRUE(slow->isChecked());
    EXPECT_FALSE(fast->isChecked());

    fast->trigger();
    EXPECT_TRUE(fast->isChecked());
    EXPECT_FALSE(slow->isChecked());
    EXPECT_FALSE(slow->isEnabled());
    EXPECT_EQ(options->text(), "Asetukset");

    // A disabled item does nothing, and Qt's own toggling of a check mark is undone.
    slow->trigger();
    EXPECT_FALSE(game.Slow.Checked);
    EXPECT_TRUE(fast->isChecked());
    fast->trigger();
    EXPECT_TRUE(fast->isChecked());

    // Changes made by a key handler show as well.
    game.main.OnKeyDown = [this](int) { game.Start.Caption = "Aloita"; };
    Press(Qt::Key_Space);
    EXPECT_EQ(shell.action(game.Start)->text(), "Aloita");
}

TEST_F(ShellTest, TimersFollowTheirElements) {
    QTimer* t = shell.timer(game.repeat);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->timerType(), Qt::PreciseTimer);
    EXPECT_FALSE(t->isActive());

    game.main.OnKeyDown = [this](int) {
        game.repeat.Enabled = true;
        game.repeat.Interval = 40;
    };
    Press(Qt::Key_Left);
    EXPECT_TRUE(t->isActive());
    EXPECT_EQ(t->interval(), 40);
    game.main.OnKeyDown = [this](int) { game.repeat.Interval = 10; };
    Press(Qt::Key_Left);
    EXPECT_EQ(t->interval(), 10);
    game.main.OnKeyUp = [this](int) { game.repeat.Enabled = false; };
    Release(Qt::Key_Left);
    EXPECT_FALSE(t->isActive());
}

TEST_F(ShellTest, TimerTicksCallTheHandlerOnlyWhileEnabled) {
    int ticks = 0;
    game.repeat.Interval = 60000;
    game.repeat.Enabled = true;
    game.repeat.OnTimer = [&] {
        // A handler that stops its own timer, as the game's do.
        if (++ticks == 3) game.repeat.Enabled = false;
        game.Options.Caption = "tick " + std::to_string(ticks);
    };
    shell.Mirror();
    for (int i = 0; i < 3; ++i)
        Tick(shell.timer(game.repeat));
    EXPECT_EQ(ticks, 3);
    EXPECT_FALSE(shell.timer(game.repeat)->isActive());
    EXPECT_EQ(shell.action(game.Options)->text(), "tick 3");

    // Disabled behind the shell's back (no mirror yet): a tick that comes anyway is dropped.
    game.repeat.Enabled = true;
    shell.Mirror();
    game.repeat.Enabled = false;
    Tick(shell.timer(game.repeat));
    EXPECT_EQ(ticks, 3);
}

TEST_F(ShellTest, WindowScaleResizesTheFixedClientArea) {
    QWidget* view = shell.view(game.main);
    EXPECT_EQ(view->size(), QSize(64, 48));
    shell.action(game.Big)->trigger();
    EXPECT_EQ(view->size(), QSize(128, 96));
    WaitFor([&] { return shell.mainWindow()->size().width() == 128; }, 300);
    EXPECT_EQ(shell.mainWindow()->width(), 128);
    EXPECT_EQ(shell.mainWindow()->minimumSize(), shell.mainWindow()->maximumSize());
    EXPECT_FALSE(shell.mainWindow()->windowFlags() & Qt::WindowMaximizeButtonHint);
}

TEST_F(ShellTest, ScaledClientAreaShowsWholePixelBlocks) {
    ui::Bar stripe;
    stripe.SetBounds(3, 5, 1, 7);
    stripe.fill = ui::colors::Red;
    game.main.elements = {&stripe};
    game.main.scale = 3;
    shell.Mirror();
    bool done = false;
    game.main.OnIdle = [&](bool& d) {
        d = false;
        done = true;
    };
    shell.RunFrame();
    ASSERT_TRUE(done);
    const QImage shown =
        shell.view(game.main)->grab().toImage().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(shown.size(), QSize(192, 144));
    const QImage& client = shell.picture(game.main);
    for (int y = 0; y < 144; ++y)
        for (int x = 0; x < 192; ++x)
            ASSERT_EQ(shown.pixel(x, y), client.pixel(x / 3, y / 3)) << x << "," << y;
    EXPECT_EQ(client.pixel(3, 5), 0xffff0000);
}

TEST_F(ShellTest, CloseFromAHandlerEndsRunWithZero) {
    int frames = 0;
    bool keyDuringFrame = false;
    game.main.OnIdle = [&](bool& done) {
        done = false;
        EXPECT_TRUE(shell.frameRunning());
        if (++frames == 2) Press(Qt::Key_Up);  // arrives while the frame runs
        if (frames == 4) game.Quit.Click();
    };
    game.main.OnKeyDown = [&](int) { keyDuringFrame = shell.frameRunning(); };
    bool hung = false;
    QTimer::singleShot(5000, [&] {
        hung = true;
        QCoreApplication::exit(7);
    });
    EXPECT_EQ(shell.Run(), 0);
    EXPECT_FALSE(hung);
    EXPECT_EQ(frames, 4);
    EXPECT_FALSE(keyDuringFrame);
    EXPECT_FALSE(shell.mainWindow()->isVisible());
}

TEST_F(ShellTest, NestedEventLoopInsideAFrameNeitherReentersNorRunsHandlers) {
    int frames = 0, depth = 0, deepest = 0;
    std::vector<std::string> seenInFrame;
    game.main.OnIdle = [&](bool& done) {
        done = false;
        deepest = std::max(deepest, ++depth);
        ++frames;
        if (frames == 1) {
            // As a modal dialog would: events are processed while the frame is still running.
            QCoreApplication::postEvent(shell.view(game.main),
                                        new QKeyEvent(QEvent::KeyPress, Qt::Key_Space, {}));
            WaitFor([] { return false; }, 50);
            seenInFrame = game.log;
        }
        if (frames == 3) game.main.Close();
        --depth;
    };
    EXPECT_EQ(shell.Run(), 0);
    EXPECT_EQ(deepest, 1);
    EXPECT_TRUE(seenInFrame.empty());
    // The key ran after the frame; the space bar was never released, so closing the window
    // released it.
    EXPECT_EQ(game.log, (std::vector<std::string>{"down 32", "up 32"}));
}

TEST_F(ShellTest, CloseButtonEndsRunWithZero) {
    int frames = 0;
    game.main.OnIdle = [&](bool& done) {
        done = false;
        if (++frames == 2) QTimer::singleShot(0, [this] { shell.mainWindow()->close(); });
    };
    EXPECT_EQ(shell.Run(), 0);
    EXPECT_GE(frames, 2);
}

TEST_F(ShellTest, FrameWaitShowsThePictureFirstThenSleepsPastTheWait) {
    ui::qt::QtPlatform platform;
    Shell paced(&platform);
    Game g;
    paced.AddMainWindow(g.main);
    QColor shownDuringWait;
    std::vector<std::pair<int, std::uint32_t>> waits;
    g.main.OnIdle = [&](bool& done) {
        done = false;
        g.main.color = ui::colors::Red;
        for (int wait : {0, 1, 5, 12, -3}) {
            const std::uint32_t before = platform.Tick();
            platform.WaitFrame(wait);
            waits.emplace_back(wait, platform.Tick() - before);
        }
        shownDuringWait = paced.picture(g.main).pixelColor(0, 0);
        g.main.Close();
    };
    EXPECT_EQ(paced.Run(), 0);
    EXPECT_EQ(shownDuringWait, QColor(Qt::red));
    // Never early, on the machine's own clock. How late it wakes is a figure of the machine
    // and its load (tools/measure_pacing.py), not something a test can hold.
    for (auto [wait, took] : waits)
        EXPECT_GT(static_cast<std::int32_t>(took), wait);
}

TEST(FrameLog, OneLineOfMicrosecondsPerFrame) {
    QTemporaryDir dir;
    const QString path = dir.filePath("frames.log");
    qputenv("TASSIK_FRAME_LOG", path.toUtf8());
    {
        Shell shell;
        Game g;
        shell.AddMainWindow(g.main);
        int frames = 0;
        g.main.OnIdle = [&](bool& done) {
            done = false;
            if (++frames == 5) g.main.Close();
        };
        EXPECT_EQ(shell.Run(), 0);
    }
    qunsetenv("TASSIK_FRAME_LOG");
    std::ifstream in(path.toStdString());
    std::vector<long long> stamps;
    for (long long t; in >> t;)
        stamps.push_back(t);
    ASSERT_EQ(stamps.size(), 5u);
    for (std::size_t i = 1; i < stamps.size(); ++i)
        EXPECT_GE(stamps[i], stamps[i - 1]);
    EXPECT_GT(stamps[0], 0);
}

TEST_F(ShellTest, SmallWindowIsPaintedFromItsElementsWithARealButton) {
    SmallWindow& help = small.emplace_back();
    shell.AddWindow(help.w);
    QWidget* top = shell.topLevel(help.w);
    ASSERT_NE(top, nullptr);
    EXPECT_FALSE(top->isVisible());
    EXPECT_TRUE(top->testAttribute(Qt::WA_ShowWithoutActivating));
    EXPECT_TRUE(top->windowFlags() & Qt::WindowStaysOnTopHint);

    game.main.OnKeyDown = [&](int) { help.w.Show(); };
    Press(Qt::Key_F1 + 3);
    EXPECT_TRUE(top->isVisible());
    EXPECT_EQ(top->windowTitle(), "How it works");
    EXPECT_EQ(top->size(), QSize(120, 80));
    if (QGuiApplication::platformName() != QLatin1String("offscreen")) {
        // A real window system keeps the game's window active (the offscreen one activates
        // every window it shows).
        WaitFor([] { return false; }, 200);
        EXPECT_EQ(QApplication::activeWindow(), shell.mainWindow());
    }
    EXPECT_EQ(shell.picture(help.w).pixel(5, 5), 0xffffffff);
    EXPECT_EQ(shell.picture(help.w).pixel(1, 1), 0xffc0c0c0);

    // Its caption follows the element after a handler.
    game.main.OnKeyDown = [&](int) { help.w.Caption = "Ohjeet"; };
    Press(Qt::Key_A);
    EXPECT_EQ(top->windowTitle(), "Ohjeet");

    QPushButton* ok = shell.button(help.ok);
    ASSERT_NE(ok, nullptr);
    EXPECT_EQ(ok->text(), "OK");
    EXPECT_EQ(ok->geometry(), QRect(30, 50, 60, 24));
    ok->click();
    EXPECT_FALSE(help.w.Visible);
    EXPECT_FALSE(top->isVisible());
}

TEST_F(ShellTest, SmallWindowCloseBoxOnlyHidesIt) {
    SmallWindow& about = small.emplace_back();
    about.w.Visible = true;
    shell.AddWindow(about.w);
    QWidget* top = shell.topLevel(about.w);
    EXPECT_TRUE(top->isVisible());
    EXPECT_FALSE(top->close());     // the window system's close command is refused ...
    EXPECT_FALSE(about.w.Visible);  // ... and turned into hiding
    EXPECT_FALSE(top->isVisible());
    about.w.Show();
    shell.Mirror();
    EXPECT_TRUE(top->isVisible());
    EXPECT_TRUE(shell.mainWindow()->isVisible());
}

TEST_F(ShellTest, EscapeAndReturnCloseTheSmallWindowShownLastAndAreTheGamesOtherwise) {
    SmallWindow& help = small.emplace_back();
    SmallWindow& about = small.emplace_back();
    shell.AddWindow(help.w);
    shell.AddWindow(about.w);
    for (SmallWindow* s : {&help, &about}) {
        s->w.Show();
        shell.Mirror();
    }
    // The keys come to the main window, which keeps the keyboard; the buttons take no focus.
    Press(Qt::Key_Escape);
    Press(Qt::Key_Escape, true);
    Release(Qt::Key_Escape);
    EXPECT_FALSE(about.w.Visible);
    EXPECT_FALSE(shell.topLevel(about.w)->isVisible());
    EXPECT_TRUE(help.w.Visible);
    Press(Qt::Key_Space);
    Release(Qt::Key_Space);
    Press(Qt::Key_Return);
    Release(Qt::Key_Return);
    EXPECT_FALSE(help.w.Visible);
    EXPECT_FALSE(shell.topLevel(help.w)->isVisible());
    Press(Qt::Key_Escape);
    Release(Qt::Key_Escape);
    EXPECT_EQ(game.log, (std::vector<std::string>{"down 32", "up 32", "down 27", "up 27"}));
}

// Calls `paint` with the client picture whenever the widget is painted.
class PaintWatch : public QObject {
  public:
    PaintWatch(QWidget* view, std::function<void()> paint) : paint_(std::move(paint)) {
        view->installEventFilter(this);
    }
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint) paint_();
        return false;
    }

  private:
    std::function<void()> paint_;
};

TEST(LevelBuilder, ItsOneRedrawIsPaintedAtOnceWithLoadingOnIt) {
    ASSERT_EQ(QFontInfo(ui::qt::FontFor(ui::Font{})).family(), QStringLiteral("Liberation Sans"));
    testing_support::Program program;
    hosti::TForce& f = program.f();
    Shell shell;
    shell.AddMainWindow(f);
    shell.mainWindow()->show();
    ASSERT_TRUE(WaitFor([&] { return shell.view(f)->isVisible(); }));
    QCoreApplication::processEvents();

    std::vector<QImage> painted;
    PaintWatch watch(shell.view(f), [&] { painted.push_back(shell.picture(f).copy()); });
    // The builder runs inside the menu's handler, with no frame and no event loop after it.
    shell.action(f.NewGame1)->trigger();
    ASSERT_EQ(program.gs().level, 1);
    ASSERT_EQ(painted.size(), 1u);
    EXPECT_FALSE(f.loading1.Visible);  // gone again once the picture was shown

    // The red letters of the label where the builder put it, on the level's ground.
    const QImage& shown = painted.front();
    int red = 0;
    for (int y = 176; y < 176 + 16; ++y)
        for (int x = 224; x < 224 + 64; ++x)
            red += shown.pixel(x, y) == qRgb(255, 0, 0);
    EXPECT_GT(red, 30) << "no \"Loading...\" on the painted picture";
    const QImage now = ui::qt::Renderer().Render(f);
    EXPECT_EQ(now.copy(0, 0, 512, 170), shown.copy(0, 0, 512, 170)) << "the level's picture";
}

}  // namespace
