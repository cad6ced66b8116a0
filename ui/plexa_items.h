// The program's windows and controls, as globals with the names the rest of
// the program and the tests use (each control's objectName is the same name).
// Created once at start-up by create_frames / create_panel_items and never
// destroyed until the main frame closes.
#ifndef PLEXAS_UI_PLEXA_ITEMS_H
#define PLEXAS_UI_PLEXA_ITEMS_H

#include "engine/big_fraction.h"

class QWidget;
class QPushButton;
class QSpinBox;
class WholeNumberField;
class QDoubleSpinBox;
class QSlider;
class QLineEdit;
class QCheckBox;
class QLabel;
class QPlainTextEdit;
class Surface;

// Frames.
extern QWidget *frame;           // "Plexas"
extern QWidget *goingson_frame;  // "Goings on"
extern QWidget *help_frame;      // "Help..."
extern QWidget *xplexa_frame;    // "Set Extra Plexa Angle"
extern QWidget *param_frame;     // "Set Parameters"
extern QWidget *new2_frame;      // "New 2"
extern QWidget *new3_frame;      // "New 3"
extern QWidget *mate_frame;      // "Matings"

// Panels: `panel` wraps its controls left to right, the others stack theirs
// one under the other.
extern QWidget *panel, *xplexa_panel, *param_panel, *new2_panel, *new3_panel, *mate_panel;

// Text windows.
extern QPlainTextEdit *textsw;       // the Goings on log
extern QPlainTextEdit *help_textsw;  // the help text

// Canvases: the widgets and the surfaces they show.
extern QWidget *canvas;       // main canvas widget; its surface is graphics' pw
extern QWidget *new3_canvas;  // New 3 canvas widget
extern Surface *new3_pw;      // the critical-angle picture

// Main panel toggles (checkable buttons) and named buttons.
extern QPushButton *new2_item, *new3_item, *mate_item, *param_item, *xplexa_item;
extern QPushButton *xplexa_lift_item;  // "Lift extra Plexa", inactive at start
extern QPushButton *goingson_item, *ps_item, *help_item, *k_item;

// Set Extra Plexa Angle.
// Numerator and denominator take whole numbers of any length; their arrows
// step them within 0 .. 6666666.
extern WholeNumberField *xplexa_num, *xplexa_den;

// Set Parameters.
extern QSlider *param_scale, *param_XCen, *param_YCen;
extern QSpinBox *param_Nlifts;       // 1 .. 100
extern QDoubleSpinBox *param_depth;  // whole numbers 1 .. 10000000000
extern QLineEdit *param_wepsilon, *param_fepsilon, *param_furad;
extern QCheckBox *param_ticks;

// New 2.
// Numerator and denominator take whole numbers of any length; their arrows
// step them within 0 .. 6666666.
extern WholeNumberField *new2_num, *new2_den;
extern QSpinBox *new2_deg;
extern QLineEdit *new2_leading, *new2_repeating, *new2_potential, *new2_sector;

// New 3.
extern QPushButton *new3_set_item;
// Whole numbers of any length; the arrows step them within 1 .. 6666666.
extern WholeNumberField *new3_num1, *new3_den1, *new3_num2, *new3_den2;
extern QLabel *new3_other_angle1, *new3_other_angle2;
extern QLineEdit *new3_potential;

// Interface state.
extern int Nlifts;  // count setting of Many Lifts, start 10
// New 3: whether each critical point's two angles were set by its "Set 1/3
// or 2/3" since its fields were last edited (both true at start).
extern bool new3_angle_valid[2];
extern long xnum, xden;     // the extra plexa's angle, start 1/6, when it fits a long
extern BigFraction xangle;  // the extra plexa's angle exactly (Lift extra Plexa)
// New 3's angles: num11/den11 and its other angle num12/den12, num21/den21
// and num22/den22, each held when it fits a long; new3_angles holds the same
// four exactly, of any size (start 1/6, 1/2, 1/6, 1/2), and is what the
// commands and the picture read.
extern long num11, den11, num12, den12, num21, den21, num22, den22;
extern BigFraction new3_angles[4];
// Sets new3_angles[k] and, when it fits, its pair of longs.
void set_new3_angle(int k, const BigFraction &angle);

// Forgets every window and control (null pointers; the widgets themselves are
// deleted with the main frame) and puts the interface state back to its start
// values.
void plexa_items_reset_globals();

#endif
