#include "explorer_canvas.h"

#include <QImage>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

#include "k_driver.h"
#include "pen.h"

QVector<QRgb> explorer_colors() {
    QVector<QRgb> colors(256);
    for (int v = 0; v < 256; ++v) {
        int grey = v <= 127 ? 255 - 2 * v : 2 * (255 - v);
        colors[v] = qRgb(grey, grey, grey);
    }
    return colors;
}

ExplorerCanvas::ExplorerCanvas(int side, QWidget *parent)
    : QWidget(parent), surface_(side, side), colors_(explorer_colors()) {
    setFixedSize(side, side);
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Pointer motion without a button is part of drawing the zoom box.
    setMouseTracking(true);
    setCursor(Qt::CrossCursor);
    surface_.set_listener(this);
    M_pw = &surface_;
}

ExplorerCanvas::~ExplorerCanvas() {
    surface_.set_listener(nullptr);
    if (M_pw == &surface_) M_pw = nullptr;
}

QSize ExplorerCanvas::sizeHint() const { return QSize(surface_.width(), surface_.height()); }

void ExplorerCanvas::surface_changed(int x, int y, int w, int h) {
    dirty_ |= QRect(x, y, w, h);
    if (flush_pending_) return;
    flush_pending_ = true;
    QMetaObject::invokeMethod(this, [this] { flush(); }, Qt::QueuedConnection);
}

void ExplorerCanvas::flush() {
    flush_pending_ = false;
    update(dirty_);
    dirty_ = QRect();
}

void ExplorerCanvas::paintEvent(QPaintEvent *event) {
    QPainter painter(this);
    const QRect area = event->rect() & QRect(0, 0, surface_.width(), surface_.height());
    if (area.isEmpty()) return;
    // An indexed image over the surface's own bytes; only the exposed part is
    // converted to screen colours.
    QImage whole(surface_.bits(), surface_.width(), surface_.height(), surface_.width(),
                 QImage::Format_Indexed8);
    whole.setColorTable(colors_);
    painter.drawImage(area.topLeft(), whole.copy(area));
}

void ExplorerCanvas::mousePressEvent(QMouseEvent *event) { do_Mcanvas_mouse_event(event); }

void ExplorerCanvas::mouseMoveEvent(QMouseEvent *event) { do_Mcanvas_mouse_event(event); }

void ExplorerCanvas::mouseReleaseEvent(QMouseEvent *event) { do_Mcanvas_mouse_event(event); }
