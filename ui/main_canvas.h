// The main canvas's mouse, its view commands and its status line.
//
// Mouse on the canvas: the wheel zooms about the pointer, dragging with the
// middle button (or Shift + left) pans, the right button picks Z; each view
// change redraws the legs of sp at the new mapping.  Motion shows the
// complex number under the pointer in the status line.
#ifndef PLEXAS_UI_MAIN_CANVAS_H
#define PLEXAS_UI_MAIN_CANVAS_H

#include <QPointer>
#include <QRgb>
#include <QScrollArea>
#include <QVector>

#include "qtkit/surface_view.h"

class StatusLine;

extern QPointer<StatusLine> status_line;  // under the main canvas, objectName "status"

class MainCanvas : public SurfaceView {
  public:
    using SurfaceView::SurfaceView;

  protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;

  private:
    QPoint pan_from_;
    bool panning_ = false;
};

// The scroll area of the main canvas: when the window is resized, the canvas
// point at the middle of the view stays at the middle.
class CentredScrollArea : public QScrollArea {
  public:
    using QScrollArea::QScrollArea;

  protected:
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

  private:
    // Sizes given before the window is first on screen (the layout's first
    // pass, fitting it to the screen) keep the start view at the top left.
    bool settled_ = false;
};

// "Redraw": clears the canvas and draws the legs of sp at the current
// mapping, which Set Parameters then shows.
void redraw_proc();
// "Home": the start view (origin at pixel (350, 400), scale 200), scrolled
// to the top left, redrawn.
void home_proc();
// Adds "Redraw" and "Home" to the main panel and gives the main commands
// their shortcuts (shown in their tooltips).  Needs the main panel's buttons.
void create_view_buttons();
// Ties the Set Parameters sliders to the view: moving the scale slider
// redraws, and every view change is shown in the sliders (whose bounds grow
// to hold a view the mouse took beyond them).
void tie_parameters_to_view();
// The mapping XCen, YCen, scale shown in the Set Parameters sliders.
void show_view_in_parameters();

#endif
