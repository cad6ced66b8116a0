// The explorer's canvas: a widget that owns the explorer's Surface (the pen's
// M_pw), shows it through the explorer's colour table and hands mouse input
// to do_Mcanvas_mouse_event.
//
// The picture lives in the surface, so the widget repaints it whenever it is
// exposed: covering, uncovering or resizing the window never loses it.
// Changed rectangles reported by the surface are gathered and repainted at
// the next pass of the event loop.
#ifndef PLEXAS_EXPLORER_WINDOW_EXPLORER_CANVAS_H
#define PLEXAS_EXPLORER_WINDOW_EXPLORER_CANVAS_H

#include <QRect>
#include <QRgb>
#include <QVector>
#include <QWidget>

#include "surface.h"

// Colour of each index: 0 white, 127 black, and v and 255 - v always
// contrasting (grey levels summing to 255), so inverted markers and boxes
// show on white and on black.
QVector<QRgb> explorer_colors();

class ExplorerCanvas : public QWidget, public SurfaceListener {
public:
    // A side x side surface, all background.  While this canvas exists its
    // surface is M_pw; destroying the canvas sets M_pw back to null.
    ExplorerCanvas(int side, QWidget *parent);
    ~ExplorerCanvas() override;

    Surface &surface() { return surface_; }
    void surface_changed(int x, int y, int w, int h) override;
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void flush();

    Surface surface_;
    QVector<QRgb> colors_;
    QRect dirty_;
    bool flush_pending_ = false;
};

#endif
