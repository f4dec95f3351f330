// What the window system is handed at a large scale: the whole picture, enlarged in whole
// device pixels, also when a frame changes only a part of it.

#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QMainWindow>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include "ui/element.h"
#include "ui/qt/render.h"
#include "ui/qt/shell.h"

namespace {

template <typename F>
bool WaitFor(F done, int ms = 1000) {
    QElapsedTimer t;
    t.start();
    while (!done() && t.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    return done();
}

// What the screen shows of a widget: read back from the window system, not painted anew.
QImage OnScreen(QWidget* widget) {
    QWidget* top = widget->window();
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
    main.elements = {&still, &walker};
    main.OnIdle = [&](bool& done) {
        done = false;
        walker.Left = static_cast<std::int16_t>(walker.Left + 7);
        walker.Top = static_cast<std::int16_t>(walker.Top + 1);
    };

    ui::qt::Shell shell;
    shell.AddMainWindow(main);
    shell.mainWindow()->show();
    QWidget* view = shell.view(main);
    ASSERT_TRUE(WaitFor([&] { return view->isVisible() && view->width() == 192; }));
    for (int frame = 0; frame < 8; ++frame) {
        shell.RunFrame();
        QCoreApplication::processEvents();
        const QImage want = ui::qt::Magnify(shell.picture(main), 3);
        const QImage shown = OnScreen(view);
        ASSERT_EQ(shown.size(), want.size());
        ASSERT_EQ(shown, want) << "frame " << frame;
    }
}

}  // namespace
