// The explorer window's controls and their procedures.
//
// Every control has objectName = its name below, accessibleName = its label
// and the property helpKey = "plexa:<entry>".  The pointers are null until
// init_graphics (k_main.h) builds the window, and again once it is destroyed.
#ifndef PLEXAS_EXPLORER_WINDOW_K_DRIVER_H
#define PLEXAS_EXPLORER_WINDOW_K_DRIVER_H

#include <QPointer>

class QAction;
class QEvent;
class QLabel;
class QLineEdit;
class QMenu;
class QMouseEvent;
class QPushButton;
class QSpinBox;
class QWheelEvent;
class QWidget;
class ExplorerCanvas;
class ExplorerCanvasArea;
class StatusLine;

extern QPointer<ExplorerCanvas> M_canvas;           // the canvas, "plexa:M_canvas"
extern QPointer<QMenu> menu;                        // the Space menu
extern QPointer<QPushButton> compute_item;          // "Compute", objectName compute_it
extern QPointer<QPushButton> color_item;            // "Color" toggle
extern QPointer<QPushButton> type_item;             // "Space", with the menu
extern QPointer<QPushButton> ps_spool_item;         // "PostScript Spool" toggle
extern QPointer<QLineEdit> where_item;              // "Window:"
extern QPointer<QSpinBox> iterations_item;          // "Iterations:" 10 .. 1000000
extern QPointer<QLabel> message_item;               // spool failures, hidden when empty
extern QPointer<QPushButton> back_item;             // "Back", objectName M_back
extern QPointer<QPushButton> forward_item;          // "Forward", objectName M_forward
extern QPointer<StatusLine> M_status;               // the line under the canvas
extern QPointer<ExplorerCanvasArea> M_canvas_area;  // the canvas's room

// Zoom-box state: 0 no box, 1 first corner set and the box following the
// pointer, 2 box fixed in left, top, right for the next Compute.
extern int internal_state;

// "Compute".  If "Window:" holds text the user typed (anything but what the
// window last wrote there), that view is taken: "(X,Y) R" with three finite
// numbers and a half-side above 0 (view_text.h); other text is refused with
// a message (window and log) and nothing changes.  Otherwise the zoom box
// (or the whole canvas) becomes the view.  The picture is computed with the
// wait cursor and a progress line, pumping events about every 30 ms; user
// input is swallowed meanwhile and a mouse click stops the scan where it
// is.  Then "Window:" shows the view with "%.17g" and, in colour mode, the
// colour pass runs (also stopped by a click).  Reads C and "Iterations:".
void compute_it();
// A Space menu item: clears the canvas and resets the record for parameter
// space (text starting with "P") or dynamical space; computes nothing; the
// item becomes the menu's default; any zoom box is dropped with the clearing.
void menu_proc(QAction *item);
// The "Color" toggle: pressed, a finished picture is repainted in colour
// (and every later one); released, in black and white from its pixel
// states.  The spool always gets the black and white strokes.
void color_proc(bool on);
// "Back" / "Forward": the view before / after the current one in the list
// of computed views, computed again.
void back_proc();
void forward_proc();
// The spool toggle: starts or finishes "plexa1.ps" in the working directory.
// A file that cannot be created or written is reported in the window and in
// the Goings on log, and the toggle goes back to released.
void ps_spool_proc(bool pressed);
// Canvas input (pixels): right press sets C to the point under the pointer,
// reports it (dispABC) and marks it; left press starts a zoom box, motion
// without a button drags its corner, middle press fixes it as a square; a
// left drag (held, moved more than a few pixels, released) pans the view
// and computes it.  Motion shows the coordinate under the pointer.
void do_Mcanvas_mouse_event(QMouseEvent *event);
// The wheel zooms about the pointer (a notch halves or doubles the
// half-side) and computes the new view.
void do_Mcanvas_wheel_event(QWheelEvent *event);
// The pointer left the canvas.
void do_Mcanvas_leave();
// The canvas's room changed: after a short pause the canvas takes the
// largest square that fits (within the record's bounds), and a picture
// shown before is computed again at the new size.  Not while computing or
// spooling (the spooled file keeps one size).
void explorer_area_resized(int w, int h);
// Applies a pending resize at once (tests).
void explorer_apply_resize();

// Forgets the window's pointers and the zoom box (the widgets themselves
// belong to M_frame).
void k_driver_reset_globals();

#endif
