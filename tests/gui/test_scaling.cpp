// What the window system is handed at a large scale: the whole picture, enlarged in whole
// device pixels, also when a frame changes only a part of it.

#include <gtest/gtest.h>

#include <QApplication>
#include <QMainWindow>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <string>
#include <vector>

#include "tests/gui/wait_for.h"
#include "ui/element.h"
#include "ui/qt/render.h"
#include "ui/qt/shell.h"

namespace {

using testing_support::WaitFor;

// What the screen shows of a widget: read back from the window system, not painted anew.
QImage OnScreen(QWidget* widget) {
    QWidget* top = widget->window();
    // The grab is taken from the top-level window, so the widget's corner is translated into that
    // window's coordinates.
    const QPoint at = widget->mapTo(top, QPoint(0, 0));
    return QGuiApplication::primaryScreen()
        ->grabWindow(top->winId(), at.x(), at.y(), widget->width(), widget->height())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

TEST(Scaling, EveryFrameReachesTheScreenWholeThoughOnlyItsChangesArePainted) {
    ui::Window main;
    main.Caption = "Scaling";
    main.ClientWidth = 64;
    main.ClientHeight = 48;
    main.color = ui::colors::Green;
    main.Visible = true;
    main.scale = 3;
    ui::Bar walker, still;
    walker.SetBounds(0, 10, 5, 5);
    walker.fill = ui::colors::Red;
    still.SetBounds(40, 30, 8, 8);
    still.fill = ui::colors::White;
    // The shell is declared after the window and its bars, so it is destroyed before them; the
    // window holds only pointers to its elements.
    main.elements = {&still, &walker};
    main.OnIdle = [&](bool& done) {
        done = false;
        // A step of 7 is more than the bar's width of 5, so old and new place never overlap: each
        // frame has to restore the ground behind the bar as well as draw it anew. After eight
        // steps it stands at 56 to 60, still inside the 64 columns.
        walker.Left = static_cast<std::int16_t>(walker.Left + 7);
        walker.Top = static_cast<std::int16_t>(walker.Top + 1);
    };

    ui::qt::Shell shell;
    shell.AddMainWindow(main);
    shell.mainWindow()->show();
    QWidget* view = shell.view(main);
    // 64 columns at scale 3 make 192; reading the screen before the view has that size would
    // compare a half-made window.
    ASSERT_TRUE(WaitFor([&] { return view->isVisible() && view->width() == 192; }));
    for (int frame = 0; frame < 8; ++frame) {
        shell.RunFrame();
        // Lets Qt deliver pending paint events before the screen is read back.
        QCoreApplication::processEvents();
        // The expected image is made from the complete client picture, so leftovers of an earlier
        // frame on the screen show up as a difference. Both images are RGB32 at this comparison,
        // which matters as QImage's == also compares formats.
        const QImage want = ui::qt::Magnify(shell.picture(main), 3);
        const QImage shown = OnScreen(view);
        ASSERT_EQ(shown.size(), want.size());
        ASSERT_EQ(shown, want) << "frame " << frame;
    }
}

// A made-up game's window at 2x, with a key handler that records what reaches it.
struct Windowed {
    ui::Window main;
    ui::Bar corner, stripe;
    std::vector<std::string> keys;

    Windowed() {
        main.Caption = "Full screen";
        main.ClientWidth = 64;
        main.ClientHeight = 48;
        main.color = ui::colors::Green;
        main.Visible = true;
        main.scale = 2;
        // One pixel in the first corner and a stripe in the last column, 63, mark the picture's
        // edges, so a cut or shifted picture is noticed.
        corner.SetBounds(0, 0, 1, 1);
        corner.fill = ui::colors::Red;
        stripe.SetBounds(63, 0, 1, 48);
        stripe.fill = ui::colors::White;
        main.elements = {&corner, &stripe};
        main.OnIdle = [](bool& done) { done = false; };
        // The handlers hold `this`, and the window holds the addresses of the bars, so a Windowed
        // must stay where it was built: a copy would still write to the original.
        main.OnKeyDown = [this](int vk) { keys.push_back("down " + std::to_string(vk)); };
        main.OnKeyUp = [this](int vk) { keys.push_back("up " + std::to_string(vk)); };
    }
};

TEST(FullScreen, TheWindowCoversTheScreenWithTheLargestWholeZoomCentredOnBlack) {
    Windowed game;
    ui::qt::Shell shell;
    shell.AddMainWindow(game.main);
    QMainWindow* frame = shell.mainWindow();
    frame->move(30, 20);
    frame->show();
    QWidget* view = shell.view(game.main);
    ASSERT_TRUE(WaitFor([&] { return view->isVisible() && view->width() == 128; }));
    const QPoint windowed = frame->pos();

    game.main.fullScreen = true;
    // Setting the flag changes only the game's window; Mirror() carries it over to the Qt window.
    // The window system may take its time over it, hence the wait below.
    shell.Mirror();
    const QRect screen = frame->screen()->geometry();
    ASSERT_TRUE(WaitFor([&] { return frame->geometry() == screen; }))
        << frame->geometry().width() << "x" << frame->geometry().height();
    EXPECT_TRUE(frame->isFullScreen());
    // Below the menu bar, the view takes all the rest.
    EXPECT_EQ(view->width(), screen.width());
    EXPECT_EQ(view->mapTo(frame, QPoint(0, view->height())).y(), screen.height());
    shell.RunFrame();
    QCoreApplication::processEvents();

    // The tighter direction decides. A view of 1280x700 would allow 20 across but 14 down, so 14.
    const int n = std::min(view->width() / 64, view->height() / 48);
    // Must be more than the windowed scale of 2, or the test could pass without any enlargement.
    ASSERT_GT(n, 2);
    // Half of what is left over on each axis: in the same example (1280 - 896) / 2 = 192 and (700
    // - 672) / 2 = 14.
    const QPoint at((view->width() - 64 * n) / 2, (view->height() - 48 * n) / 2);
    const QImage shown = OnScreen(view);
    const QImage& client = shell.picture(game.main);
    for (int y = 0; y < shown.height(); ++y) {
        for (int x = 0; x < shown.width(); ++x) {
            const QRect picture(at, QSize(64, 48) * n);
            // The check comes before the division, so the client picture is read only at valid
            // places; all around it must be black.
            const QRgb want = picture.contains(x, y)
                                  ? client.pixel((x - at.x()) / n, (y - at.y()) / n)
                                  : qRgb(0, 0, 0);
            ASSERT_EQ(shown.pixel(x, y), want) << x << "," << y << " at zoom " << n;
        }
    }

    game.main.fullScreen = false;
    shell.Mirror();
    // Both conditions are needed, as the size and the full-screen state need not change at the
    // same moment.
    ASSERT_TRUE(WaitFor([&] { return view->width() == 128 && !frame->isFullScreen(); }));
    EXPECT_EQ(view->size(), QSize(128, 96));
    EXPECT_EQ(frame->pos(), windowed);
    shell.RunFrame();
    QCoreApplication::processEvents();
    // The view is again exactly the picture's size, so the plain enlargement must match with no
    // border.
    EXPECT_EQ(OnScreen(view), ui::qt::Magnify(shell.picture(game.main), 2));
}

TEST(FullScreen, EnteringAndLeavingReleaseHeldKeys) {
    Windowed game;
    ui::qt::Shell shell;
    shell.AddMainWindow(game.main);
    shell.mainWindow()->show();
    // Both directions with one shell, entering first: the second round starts from the full-screen
    // state the first one left.
    for (bool on : {true, false}) {
        shell.keys().Down(38, false);
        shell.keys().Down(17, true);
        // Drops what pressing the keys recorded, so the list holds only what the switch itself
        // causes.
        game.keys.clear();
        game.main.fullScreen = on;
        shell.Mirror();
        // The order in which the keys are released is left open; sorted as text, "up 17" comes
        // first.
        std::sort(game.keys.begin(), game.keys.end());
        EXPECT_EQ(game.keys, (std::vector<std::string>{"up 17", "up 38"})) << on;
        EXPECT_TRUE(shell.keys().held().empty());
    }
}

}  // namespace
