// The two canvases, their surfaces and the pointer shapes.
//
// The main canvas shows graphics' `pw` (1500 x 1500) in a scroll area below
// the main panel; the New 3 canvas shows `new3_pw` (500 x 500) below the New 3
// panel.  Both surfaces are owned here, from create_canvas_items until
// release_canvas_items.
#ifndef PLEXAS_UI_CANVAS_ITEMS_H
#define PLEXAS_UI_CANVAS_ITEMS_H

#include <QRgb>
#include <QVector>
#include <Qt>

constexpr int kNew3CanvasSide = 500;

// The colour table of the main canvas: 0 white, 1 black, 2 a clear red for
// tick marks, 3 (= 1 xor 2) a dark red, 4 a bright blue for Mark Orbit's
// highlight.
QVector<QRgb> main_canvas_colors();

// Pointer shapes: the panel's, the busy one, and the canvases' normal one.
extern Qt::CursorShape panel_cursor;  // Qt::ArrowCursor
extern Qt::CursorShape wait_cursor;   // Qt::WaitCursor
extern Qt::CursorShape cursor;        // Qt::CrossCursor

// Needs `frame`, `panel`, `new3_frame`.  Creates the surfaces (blank, colour
// 0), sets pw and new3_pw, creates `canvas` and `new3_canvas` and the
// pointers, and the status line under the main canvas (main_canvas.h).
int create_canvas_items();

// The busy pointer on the main canvas, the main panel and the main frame on
// or off; off puts `cursor` back on the canvas and the arrow on the panel.
void show_busy_pointer(bool busy);

// Detaches and releases both surfaces and sets pw and new3_pw to null.  The
// canvas widgets must be gone already (they are deleted with their frames).
void release_canvas_items();

#endif
