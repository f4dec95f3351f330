#pragma once

#include <QApplication>
#include <memory>
#include <string>

namespace ui::qt {

// The application, with the window system opened. Where none can be opened (no DISPLAY, a
// display that does not answer, no compositor) the program ends here with exit status 1 and
// one plain line on standard error, "PROGRAM: no display could be opened (...)", instead of
// Qt's abort. From here on, notices of Qt that a player can do nothing about stay unshown.
// `argc` must outlive the application, as QApplication requires.
std::unique_ptr<QApplication> OpenApplication(int& argc, char** argv, const std::string& program);

}  // namespace ui::qt
