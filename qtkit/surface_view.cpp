/*
 * Paints a Surface's colour-indexed bytes into a widget. Each change the surface reports grows
 * dirty_; the first one queues flush(), which hands the gathered rectangle to update(), and
 * paintEvent() later converts the exposed part through colors_. The constructor registers the view
 * as the surface's listener and the destructor removes it, so the surface has to exist at both
 * moments.
 */
#include "qtkit/surface_view.h"

#include <QImage>
#include <QPaintEvent>
#include <QPainter>

SurfaceView::SurfaceView(Surface *surface, const QVector<QRgb> &colors, QWidget *parent)
    : QWidget(parent), surface_(surface) {
    set_colors(colors);
    // Qt no longer clears the background before a paint, so paintEvent() has to cover the whole
    // exposed area itself, including what lies beyond the surface.
    setAttribute(Qt::WA_OpaquePaintEvent);
    surface_->set_listener(this);
}

SurfaceView::~SurfaceView() {
    surface_->set_listener(nullptr);
}

void SurfaceView::set_colors(const QVector<QRgb> &colors) {
    colors_ = colors;
    colors_.resize(256);
    // Starts at the number of colours given: with 2 colours, index 2 becomes grey 253; with 256 or
    // more it does nothing.
    for (int v = static_cast<int>(colors.size()); v < 256; ++v)
        colors_[v] = qRgb(255 - v, 255 - v, 255 - v);
    update();
}

QSize SurfaceView::sizeHint() const {
    return QSize(surface_->width(), surface_->height());
}

void SurfaceView::surface_changed(int x, int y, int w, int h) {
    dirty_ |= QRect(x, y, w, h);
    if (flush_pending_) return;
    flush_pending_ = true;
    QMetaObject::invokeMethod(
        this, [this] { flush(); }, Qt::QueuedConnection);
}

void SurfaceView::flush() {
    flush_pending_ = false;
    update(dirty_);
    dirty_ = QRect();
}

void SurfaceView::paintEvent(QPaintEvent *event) {
    QPainter painter(this);
    const QRect area = event->rect();
    const QRect inside = area & QRect(0, 0, surface_->width(), surface_->height());
    if (!inside.isEmpty()) {
        // An image over the surface's own bytes; only the exposed part is
        // converted to screen colours.
        QImage whole(surface_->bits(), surface_->width(), surface_->height(), surface_->width(),
                     QImage::Format_Indexed8);
        whole.setColorTable(colors_);
        painter.drawImage(inside.topLeft(), whole.copy(inside));
    }
    // Beyond the surface the widget shows the background colour.
    const QRegion rest = QRegion(area).subtracted(QRegion(inside));
    for (const QRect &r : rest) painter.fillRect(r, QColor::fromRgb(colors_.value(0)));
}
