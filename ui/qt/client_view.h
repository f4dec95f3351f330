#pragma once

#include <QColor>
#include <QImage>
#include <QWidget>

#include "ui/element.h"

class QHelpEvent;

namespace ui::qt {

class Shell;

// The client area of a window: the last picture painted, enlarged by whole device pixels.
class ClientView : public QWidget {
  public:
    ClientView(Shell& shell, ui::Window& window, QWidget* parent, Qt::WindowFlags flags);

    // The picture to show, each of its pixels on n by n device pixels.
    void Show(const QImage* image, int n) {
        image_ = image;
        n_ = n;
    }

  protected:
    void paintEvent(QPaintEvent*) override;
    void closeEvent(QCloseEvent* event) override;
    bool event(QEvent* event) override;

  private:
    void ShowHint(QHelpEvent* help);

    Shell& shell_;
    ui::Window& window_;
    const QImage* image_ = nullptr;
    int n_ = 1;
};

}  // namespace ui::qt
