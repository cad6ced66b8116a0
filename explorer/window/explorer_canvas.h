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

#include <QRgb>
#include <QVector>

#include "graphics/display_list.h"
#include "graphics/surface.h"
#include "qtkit/surface_view.h"

// Colour of each index: 0 white, 127 black, and v and 255 - v always
// contrasting (grey levels summing to 255), so inverted markers and boxes
// show on white and on black.
QVector<QRgb> explorer_colors();
// The colour mode's table: the palette on 1 .. 126 (colour_picture.h), the
// complementary colour on 255 - v, and 0 white, 127 black as above.
QVector<QRgb> explorer_palette_colors();

// The canvas's own surface, a base so that it exists before the view that
// listens to it is built, and the display list that keeps its strokes (for
// Save Picture's vector formats).
struct ExplorerSurface {
    explicit ExplorerSurface(int side) : owned_surface(side, side) {
        owned_surface.set_display_list(&strokes);
    }
    DisplayList strokes;
    Surface owned_surface;
};

class ExplorerCanvas : private ExplorerSurface, public SurfaceView {
  public:
    // A side x side surface, all background.  While this canvas exists its
    // surface is M_pw; destroying the canvas sets M_pw back to null.
    ExplorerCanvas(int side, QWidget *parent);
    ~ExplorerCanvas() override;

    Surface &surface() { return owned_surface; }

  protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void leaveEvent(QEvent *event) override;
};

// The room the canvas has in its window: it asks for the canvas's size and
// reports every later size to `resized` (the side then follows the window).
class ExplorerCanvasArea : public QWidget {
  public:
    explicit ExplorerCanvasArea(QWidget *parent);
    QSize sizeHint() const override;
    void (*resized)(int w, int h) = nullptr;

  protected:
    void resizeEvent(QResizeEvent *event) override;
};

#endif
