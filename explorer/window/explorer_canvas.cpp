#include "explorer/window/explorer_canvas.h"

#include <QMouseEvent>

#include "explorer/pen.h"
#include "explorer/window/k_driver.h"

QVector<QRgb> explorer_colors() {
    QVector<QRgb> colors(256);
    for (int v = 0; v < 256; ++v) {
        int grey = v <= 127 ? 255 - 2 * v : 2 * (255 - v);
        colors[v] = qRgb(grey, grey, grey);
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
