// A widget that shows a Surface through a colour table and repaints what the
// surface reports as changed: the main canvas, the New 3 canvas and the
// explorer's canvas all are one.  The picture lives in the surface, so the
// widget repaints it whenever it is exposed (covered, uncovered, resized).
//
// Changes are gathered into one rectangle and repainted at the next pass of
// the event loop, so a drawing of many points (a Julia set) costs one union
// per point, not one repaint.
#ifndef PLEXAS_QTKIT_SURFACE_VIEW_H
#define PLEXAS_QTKIT_SURFACE_VIEW_H

#include "graphics/surface.h"

#include <QRect>
#include <QRgb>
#include <QVector>
#include <QWidget>

class SurfaceView : public QWidget, public SurfaceListener {
  public:
    // `surface` is not owned and must outlive the view (the view detaches
    // itself from it when destroyed).  `colors` gives the colour of each
    // index; missing indices show as grey levels (index v as 255 - v).
    SurfaceView(Surface *surface, const QVector<QRgb> &colors, QWidget *parent);
    ~SurfaceView() override;

    void surface_changed(int x, int y, int w, int h) override;
    QSize sizeHint() const override;

    // A new colour table (missing indices as in the constructor); the whole
    // picture is repainted.
    void set_colors(const QVector<QRgb> &colors);

    // The colour shown for an index.
    QRgb color_of(int index) const { return colors_.value(index & 0xff); }

  protected:
    void paintEvent(QPaintEvent *event) override;

  private:
    void flush();

    Surface *surface_;
    QVector<QRgb> colors_;
    QRect dirty_;
    bool flush_pending_ = false;
};

#endif
