#pragma once

#include <QColor>
#include <QImage>
#include <QRegion>
#include <QWidget>

#include "ui/damage.h"
#include "ui/element.h"
#include "ui/fit.h"

class QHelpEvent;

namespace ui::qt {

class Shell;

// The client area of a window: the last picture painted, enlarged by whole device pixels.
class ClientView : public QWidget {
  public:
    ClientView(Shell& shell, ui::Window& window, QWidget* parent, Qt::WindowFlags flags);

    // The picture to show.
    void Show(const QImage* image) { image_ = image; }
    // Each game pixel on n by n device pixels, from the view's top-left corner.
    void SetZoom(int n) {
        n_ = n;
        fitted_ = false;
    }
    // As large as whole device pixels allow in whatever size the view has, centred on black.
    void SetFitted() { fitted_ = true; }

    // Device pixels per game pixel, and where the picture's top-left corner lies in device
    // pixels of the view.
    int zoom() const;
    QPoint origin() const;
    // The part of the view that shows `pixels` of the picture, in the view's own pixels.
    QRegion AreaOf(const QRegion& pixels) const;
    QRegion AreaOf(const ui::Damage& pixels) const;
    // The device pixel ratio, asked of the window system only when the view changed screens.
    double ratio() const;

  protected:
    void paintEvent(QPaintEvent*) override;
    void closeEvent(QCloseEvent* event) override;
    bool event(QEvent* event) override;

  private:
    ui::Fit fit() const;
    void ShowHint(QHelpEvent* help);

    Shell& shell_;
    ui::Window& window_;
    const QImage* image_ = nullptr;
    mutable double ratio_ = 0;  // 0 until asked
    int n_ = 1;
    bool fitted_ = false;
};

}  // namespace ui::qt
