#pragma once

// What the shell keeps for each window the game handed it; shared by the shell's own files.

#include <QImage>
#include <QPoint>
#include <QRegion>
#include <QSize>
#include <string>
#include <vector>

#include "ui/element.h"
#include "ui/qt/render.h"
#include "ui/qt/shell.h"

class QPushButton;
class QWidget;

namespace ui::qt {

class ClientView;

struct Shell::ButtonEntry {
    const ui::Button* button;
    QPushButton* push;
};

struct Shell::WindowEntry {
    ui::Window* window;
    QWidget* top;      // the window as the window system sees it
    ClientView* view;  // its client area
    bool isMain;
    std::vector<ButtonEntry> buttons;
    QImage client;              // 1x, enlarged n times as it is shown
    ui::WindowPainter painter;  // what the client picture shows, element by element
    int n = 0;                  // device pixels per game pixel in the window's own size
    bool fullScreen = false;
    QPoint normalPlace;  // where the window stood before it went full screen
    double ratio = 0;
    // What the window takes besides its client area (menu bar, window manager's frame), in
    // logical pixels, as last seen out of full screen.
    QSize parts;
};

}  // namespace ui::qt
