#include "ui/qt/client_view.h"

#include <QCloseEvent>
#include <QHelpEvent>
#include <QPainter>
#include <QToolTip>
#include <algorithm>
#include <cmath>

#include "ui/hint.h"
#include "ui/qt/enlarge.h"
#include "ui/qt/render.h"
#include "ui/qt/shell.h"

namespace ui::qt {

ClientView::ClientView(Shell& shell, ui::Window& window, QWidget* parent, Qt::WindowFlags flags)
    : QWidget(parent, flags), shell_(shell), window_(window) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoSystemBackground);
}

ui::Fit ClientView::fit() const {
    const double ratio = this->ratio();
    return ui::FitWhole(window_.ClientWidth, window_.ClientHeight,
                        static_cast<int>(width() * ratio), static_cast<int>(height() * ratio));
}

int ClientView::zoom() const {
    return fitted_ ? fit().scale : n_;
}

QPoint ClientView::origin() const {
    if (!fitted_) return {0, 0};
    const ui::Fit f = fit();
    return {f.left, f.top};
}

QRegion ClientView::AreaOf(const QRegion& pixels) const {
    return ShownArea(pixels, zoom(), origin(), ratio());
}

double ClientView::ratio() const {
    if (ratio_ <= 0) ratio_ = devicePixelRatioF();
    return ratio_;
}

QRegion ClientView::AreaOf(const ui::Damage& pixels) const {
    const int n = zoom();
    const QPoint at = origin();
    const double r = ratio();
    QRegion area;
    for (const ui::Area& a : pixels) {
        const QRect device(at.x() + a.left * n, at.y() + a.top * n, a.width() * n, a.height() * n);
        // Whole device pixels are whole logical ones at ratio 1; otherwise rounded outwards.
        area += r == 1.0 ? device
                         : QRectF(device.x() / r, device.y() / r, device.width() / r,
                                  device.height() / r)
                               .toAlignedRect();
    }
    return area;
}

void ClientView::paintEvent(QPaintEvent*) {
    shell_.OnExposed(window_);
    QPainter p(this);
    // Around the picture, black: the screen around the game, never a colour of the game's
    // own, in full screen and in every sliver a fractional device pixel ratio leaves.
    if (image_ == nullptr) return;
    PaintClient(p, *image_, zoom(), origin(), QSizeF(size()), Qt::black);
    shell_.OnPainted(window_);
}

void ClientView::closeEvent(QCloseEvent* event) {
    // The close box of a small window only hides it; it lives until the program ends.
    event->ignore();
    if (isWindow()) shell_.OnSmallWindowClose(window_);
}

bool ClientView::event(QEvent* event) {
    // Another screen may have another ratio.
    if (event->type() == QEvent::ScreenChangeInternal || event->type() == QEvent::Show) ratio_ = 0;
    if (event->type() == QEvent::ToolTip) {
        ShowHint(static_cast<QHelpEvent*>(event));
        return true;
    }
    return QWidget::event(event);
}

// The hint of the topmost visible sprite under the pointer.
void ClientView::ShowHint(QHelpEvent* help) {
    const QImage& client = shell_.picture(window_);
    if (client.isNull() || width() <= 0) {
        QToolTip::hideText();
        return;
    }
    const double ratio = this->ratio();
    const int n = zoom();
    const QPoint at = origin();
    const int x = static_cast<int>(std::floor((help->pos().x() * ratio - at.x()) / n));
    const int y = static_cast<int>(std::floor((help->pos().y() * ratio - at.y()) / n));
    if (const ui::Sprite* s = ui::HintedSpriteAt(window_, x, y)) {
        QToolTip::showText(help->globalPos(), QString::fromUtf8(s->Hint), this);
        return;
    }
    QToolTip::hideText();
}

}  // namespace ui::qt
