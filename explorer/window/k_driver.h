// The explorer window's controls and their procedures.
//
// Every control has objectName = its name below, accessibleName = its label
// and the property helpKey = "plexa:<entry>".  The pointers are null until
// init_graphics (k_main.h) builds the window, and again once it is destroyed.
#ifndef PLEXAS_EXPLORER_WINDOW_K_DRIVER_H
#define PLEXAS_EXPLORER_WINDOW_K_DRIVER_H

#include <QPointer>

class QAction;
class QLabel;
class QLineEdit;
class QMenu;
class QMouseEvent;
class QPushButton;
class QSpinBox;
class ExplorerCanvas;

extern QPointer<ExplorerCanvas> M_canvas;    // the canvas, "plexa:M_canvas"
extern QPointer<QMenu> menu;                 // the Space menu
extern QPointer<QPushButton> compute_item;   // "Compute", objectName compute_it
extern QPointer<QPushButton> color_item;     // "Color", inactive
extern QPointer<QPushButton> type_item;      // "Space", with the menu
extern QPointer<QPushButton> ps_spool_item;  // "PostScript Spool" toggle
extern QPointer<QLineEdit> where_item;       // "Window:"
extern QPointer<QSpinBox> iterations_item;   // "Iterations:" 10 .. 1000
extern QPointer<QLabel> message_item;        // spool failures, hidden when empty

// Zoom-box state: 0 no box, 1 first corner set and the box following the
// pointer, 2 box fixed in left, top, right for the next Compute.
extern int internal_state;

// "Compute": the zoom box (or the whole canvas) becomes the view and the
// picture is computed to the end with the wait cursor; paint events are let
// through about every 30 ms so the picture builds up, user input waits until
// the scan ends.  Writes "(%lf,%lf) %lf" (centre and half-side) into
// "Window:".  Reads C and "Iterations:".
void compute_it();
// A Space menu item: clears the canvas and resets the record for parameter
// space (text starting with "P") or dynamical space; computes nothing; the
// item becomes the menu's default; any zoom box is dropped with the clearing.
void menu_proc(QAction *item);
// The inactive "Color" button: nothing.
void color_proc();
// The spool toggle: starts or finishes "plexa1.ps" in the working directory.
// A file that cannot be created or written is reported in the window and in
// the Goings on log, and the toggle goes back to released.
void ps_spool_proc(bool pressed);
// Canvas input (pixels): right press sets C to the point under the pointer
// and reports it (dispABC); left press starts a zoom box, motion without a
// button drags its corner, middle press fixes it as a square.  Releases and
// motion with a button held do nothing.
void do_Mcanvas_mouse_event(QMouseEvent *event);

// Forgets the window's pointers and the zoom box (the widgets themselves
// belong to M_frame).
void k_driver_reset_globals();

#endif
