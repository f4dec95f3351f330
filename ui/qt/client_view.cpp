#include "ui/qt/client_view.h"

#include <QCloseEvent>
#include <QHelpEvent>
#include <QPainter>
#include <QToolTip>

#include "ui/qt/render.h"
#include "ui/qt/shell.h"

namespace ui::qt {

ClientView::ClientView(Shell& shell, ui::Window& window, QWidget* parent, Qt::WindowFlags flags)
    : QWidget(parent, flags), shell_(shell), window_(window) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoSystemBackground);
}

void ClientView::paintEvent(QPaintEvent*) {
    QPainter p(this);
    // Where a fractional device pixel ratio leaves the picture short of the widget, black:
    // the screen around the game, never a colour of the game's own.
    if (image_ != nullptr) PaintClient(p, *image_, n_, QSizeF(size()), Qt::black);
}

void ClientView::closeEvent(QCloseEvent* event) {
    // The close box of a small window only hides it; it lives until the program ends.
    event->ignore();
    if (isWindow()) shell_.OnSmallWindowClose(window_);
}

bool ClientView::event(QEvent* event) {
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
    const double perGamePixel = static_cast<double>(width()) / window_.ClientWidth;
    const int x = static_cast<int>(help->pos().x() / perGamePixel);
    const int y = static_cast<int>(help->pos().y() / perGamePixel);
    for (auto it = window_.elements.rbegin(); it != window_.elements.rend(); ++it) {
        const ui::Element* e = *it;
        if (e == nullptr || !e->Visible || e->kind != ui::ElementKind::Sprite) continue;
        if (x < e->Left || y < e->Top || x >= e->Left + e->Width || y >= e->Top + e->Height)
            continue;
        const auto& s = static_cast<const ui::Sprite&>(*e);
        if (s.Hint.empty()) continue;
        QToolTip::showText(help->globalPos(), QString::fromUtf8(s.Hint), this);
        return;
    }
    QToolTip::hideText();
}

}  // namespace ui::qt
