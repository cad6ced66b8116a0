/*
 * Provides the explorer's drawing widget, its two colour tables and the area around it. Building a
 * canvas points M_pw at its surface, and mouse and wheel events go on to the k_driver functions,
 * which hold the box and drag state. The area passes each new size on through a callback.
 */
#include "explorer/window/explorer_canvas.h"

#include <QMouseEvent>
#include <QResizeEvent>
#include <QWheelEvent>

#include "explorer/colour_picture.h"
#include "explorer/explorer_record.h"
#include "explorer/record_resize.h"

#include "explorer/pen.h"
#include "explorer/window/k_driver.h"

QVector<QRgb> explorer_colors() {
    QVector<QRgb> colors(256);
    for (int v = 0; v < 256; ++v) {
        // For example v = 100 gives grey 55 and v = 155 gives 200, which add up to 255.
        int grey = v <= 127 ? 255 - 2 * v : 2 * (255 - v);
        colors[v] = qRgb(grey, grey, grey);
    }
    return colors;
}

QVector<QRgb> explorer_palette_colors() {
    QVector<QRgb> colors = explorer_colors();
    for (int v = 1; v <= kPaletteBands * kPaletteLevels; ++v) {
        const QRgb rgb = palette_rgb(v);
        colors[v] = qRgb(qRed(rgb), qGreen(rgb), qBlue(rgb));
        // Each palette entry also fills its mirror, v = 1 setting 254 too; entries outside both
        // ranges keep the greys they started with.
        colors[255 - v] = qRgb(255 - qRed(rgb), 255 - qGreen(rgb), 255 - qBlue(rgb));
    }
    return colors;
}

ExplorerCanvas::ExplorerCanvas(int side, QWidget *parent)
    : ExplorerSurface(side), SurfaceView(&owned_surface, explorer_colors(), parent) {
    setFixedSize(side, side);
    // Pointer motion without a button is part of drawing the zoom box.
    setMouseTracking(true);
    setCursor(Qt::CrossCursor);
    M_pw = &owned_surface;
}

ExplorerCanvas::~ExplorerCanvas() {
    // Cleared only while it still points here, so destroying this canvas leaves a pointer to
    // another surface alone.
    if (M_pw == &owned_surface) M_pw = nullptr;
}

void ExplorerCanvas::mousePressEvent(QMouseEvent *event) {
    do_Mcanvas_mouse_event(event);
}

void ExplorerCanvas::mouseMoveEvent(QMouseEvent *event) {
    do_Mcanvas_mouse_event(event);
}

void ExplorerCanvas::mouseReleaseEvent(QMouseEvent *event) {
    do_Mcanvas_mouse_event(event);
}

void ExplorerCanvas::wheelEvent(QWheelEvent *event) {
    do_Mcanvas_wheel_event(event);
}

void ExplorerCanvas::leaveEvent(QEvent *event) {
    do_Mcanvas_leave();
    SurfaceView::leaveEvent(event);
}

ExplorerCanvasArea::ExplorerCanvasArea(QWidget *parent) : QWidget(parent) {
    setObjectName(QStringLiteral("M_canvas_area"));
    setMinimumSize(kMinExplorerWidth, kMinExplorerWidth);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

QSize ExplorerCanvasArea::sizeHint() const {
    // The :: reaches the global width; a plain name would find QWidget::width() instead.
    return QSize(::width, ::width);
}

void ExplorerCanvasArea::resizeEvent(QResizeEvent *event) {
    QWidget::resizeEvent(event);
    // The callback starts null, so sizes arriving before it is set are not reported.
    if (resized) resized(event->size().width(), event->size().height());
}
