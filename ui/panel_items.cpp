/*
 * Builds the help text and the controls of the main, extra plexa, parameter, New 2 and New 3
 * panels, and connects them to their procedures. Start values are read from engine and graphics
 * globals, mostly through clamp_int so that they fit the field's range, and the control pointers
 * go into globals through which the commands reach them later. Creation comes first and wiring
 * that spans several controls last: frames are tied once their toggles exist, and the sliders and
 * Enter keys once the panels are filled. The frames and panels themselves must already exist.
 */
#include "ui/panel_items.h"

#include "commands/long_angle.h"
#include "commands/z_orbit_log.h"
#include "engine/limits.h"
#include "engine/modal_quad_routines.h"
#include "engine/polynomial.h"
#include "engine/ray.h"
#include "explorer/window/k_main.h"
#include "graphics/canvas_state.h"
#include "graphics/julia_routines.h"
#include "graphics/ray_drawing.h"
#include "graphics/z_orbit.h"
#include "qtkit/controls.h"
#include "qtkit/whole_number_field.h"
#include "ui/commands.h"
#include "ui/converge_items.h"
#include "ui/enter_commands.h"
#include "ui/frames.h"
#include "ui/help_text.h"
#include "ui/main_canvas.h"
#include "ui/plexa_items.h"
#include "ui/save_commands.h"
#include "ui/window_procs.h"

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>
#include <QSlider>
#include <QSpinBox>
#include <QVBoxLayout>
#include <QWidget>

#include <cstdio>

namespace {

// The lambda drops the bool that clicked carries. Naming the button as context ends the connection
// when the button is destroyed.
void on_press(QPushButton *b, void (*proc)()) {
    QObject::connect(b, &QPushButton::clicked, b, [proc] { proc(); });
}

// Unlike clicked, toggled also fires when code changes the button's state, and it fires for both
// on and off. The procedure is not told which, so one that cares has to look at the button.
void on_toggle(QPushButton *t, void (*proc)()) {
    QObject::connect(t, &QPushButton::toggled, t, [proc](bool) { proc(); });
}

// Integer start value of a field whose global is a long.
int clamp_int(long v, int min, int max) {
    // The comparisons come before the cast, so a long too big for an int is never cut down to a
    // wrong number. With the range 1 to 100, 0 gives 1, 250 gives 100 and 42 stays 42.
    return v < min ? min : v > max ? max : static_cast<int>(v);
}

// Six decimals are shown: 0.05 becomes 0.050000, and 0.0000004 becomes 0.000000, so a text field
// filled from here can hold less than the global did. A very long number is cut at 299 characters
// instead of overrunning the buffer.
QString formatted_lf(double v) {
    char buffer[300];
    std::snprintf(buffer, sizeof buffer, "%lf", v);
    return QString::fromLatin1(buffer);
}

// The wording matches the label text that toggle_point writes in ui/new3_commands.cpp; change both
// together, or the label changes its phrasing at the first press.
QString other_angle_text(long n, long m) {
    char buffer[300];
    std::snprintf(buffer, sizeof buffer, "Other critical angle = %ld/%ld", n, m);
    return QString::fromLatin1(buffer);
}

void create_help_window() {
    help_textsw = new QPlainTextEdit(help_frame);
    help_textsw->setObjectName(QStringLiteral("help_textsw"));
    help_textsw->setAccessibleName(QStringLiteral("Help..."));
    help_textsw->setProperty("helpKey", QStringLiteral("plexa:help"));
    help_textsw->setReadOnly(true);
    help_textsw->setPlainText(QString::fromUtf8(help_text));
    // Relies on help_frame already having a layout; without one this dereferences null.
    help_frame->layout()->addWidget(help_textsw);
}

void create_main_panel() {
    new2_item = make_toggle(panel, "New 2...", "new2_item", "plexa:new2");
    on_toggle(new2_item, new2_proc);
    new3_item = make_toggle(panel, "New 3...", "new3_item", "plexa:new3");
    on_toggle(new3_item, new3_proc);
    mate_item = make_toggle(panel, "Mating...", "mate_item", "plexa:mate");
    on_toggle(mate_item, mate_proc);
    param_item = make_toggle(panel, "Set Parameters...", "param_item", "plexa:parameters");
    on_toggle(param_item, param_proc);
    xplexa_item = make_toggle(panel, "Extra Plexa...", "xplexa_item", "plexa:xplexa");
    on_toggle(xplexa_item, xplexa_proc);
    on_press(make_button(panel, "Mark Orbit", "HilightNextRay", "plexa:mark"), HilightNextRay);
    on_press(make_button(panel, "Julia Set", "julia_proc", "plexa:julia"), julia_proc);
    on_press(make_button(panel, "Clear", "clear_proc", "plexa:lift"), clear_proc);
    on_press(make_button(panel, "LIFT", "lift_proc", "plexa:lift"), lift_proc);
    on_press(make_button(panel, "Many Lifts ", "liftN_proc", "plexa:manylift"), liftN_proc);
    on_press(make_button(panel, "Converge", "converge_proc", "plexa:converge"), converge_proc);
    xplexa_lift_item = make_button(panel, "Lift extra Plexa", "xplexa_lift_item", "plexa:xlift");
    on_press(xplexa_lift_item, xlift_proc);
    // Starts inactive, the same state show_new_main_plexa puts it back into. That function uses
    // this pointer without a null test, so the button must exist before a new main plexa is shown.
    xplexa_lift_item->setEnabled(false);
    goingson_item = make_toggle(panel, "Goings On...", "goingson_item", "plexa:goingson");
    on_toggle(goingson_item, goingson_proc);
    ps_item = make_toggle(panel, "PostScript Spool", "ps_item", "plexa:ps");
    on_toggle(ps_item, ps_proc);
    help_item = make_toggle(panel, "Help", "help_item", "plexa:help");
    on_toggle(help_item, help_proc);
    k_item = make_toggle(panel, "1/4 Theorem", "k_item", "plexa:k_button");
    // k_proc takes the new state as an argument, so this toggle is connected directly and not
    // through on_toggle, which would drop it.
    QObject::connect(k_item, &QPushButton::toggled, k_item, [](bool on) { k_proc(on); });
    on_press(make_button(panel, "Quit", "quit_proc", "plexa:quit"), quit_proc);
    create_save_buttons();  // Save Picture..., Save Session..., Open Session..., Ctrl+S
    // The usual keyboard way to quit, from any of the program's windows.
    auto *quit_key = new QShortcut(QKeySequence::Quit, frame);
    // The default context, Qt::WindowShortcut, would limit the key to the window that frame
    // belongs to.
    quit_key->setContext(Qt::ApplicationShortcut);
    QObject::connect(quit_key, &QShortcut::activated, frame, [] { quit_proc(); });

    // Has to follow the buttons above, because it gives existing ones their shortcuts.
    create_view_buttons();  // Redraw, Home and the commands' shortcuts

    // Each pair is a window frame and the toggle that stands for it, so these calls wait until the
    // toggles have been made. ps_item is a toggle as well, but it has no frame to tie.
    tie_frame_to_toggle(help_frame, help_item);
    tie_frame_to_toggle(goingson_frame, goingson_item);
    tie_frame_to_toggle(param_frame, param_item);
    tie_frame_to_toggle(xplexa_frame, xplexa_item);
    tie_frame_to_toggle(new2_frame, new2_item);
    tie_frame_to_toggle(new3_frame, new3_item);
    tie_frame_to_toggle(mate_frame, mate_item);
    tie_frame_to_toggle(M_frame, k_item);
}

void create_xplexa_panel() {
    QWidget *p = xplexa_panel;
    on_press(make_button(p, "Set Angles", "xplexa_set_angles", "plexa:xplexa_set_angles"),
             xplexa_set_angles);
    // The start value is clamped to the same limits the field is given, so the two uses of 0 and
    // kMaxAngleTerm must change together.
    xplexa_num =
        make_whole_number(p, "Numerator:    ", "xplexa_num", "plexa:xplexa_numerator",
                          clamp_int(xnum, 0, kMaxAngleTerm), 0, kMaxAngleTerm, kMaxAngleDigits);
    xplexa_den =
        make_whole_number(p, "Denominator: ", "xplexa_den", "plexa:xplexa_denominator",
                          clamp_int(xden, 0, kMaxAngleTerm), 0, kMaxAngleTerm, kMaxAngleDigits);
    on_press(make_button(p, "Reset Z", "Z_reset_proc", "plexa:xplexa_Z_reset"), Z_reset_proc);
    on_press(make_button(p, "Iterate Z", "Z_iterate_proc", "plexa:xplexa_Z_iterate"),
             iterate_Z_logged);
}

void create_param_panel() {
    QWidget *p = param_panel;
    // The start is the literal 200, the scale of the start view, and not the global scale, whereas
    // both centres below come from their globals. A change of the start scale has to be made here
    // too.
    param_scale =
        make_slider(p, "Scale:", "param_scale", "plexa:scale", 200, kMinScale, kMaxScale, 20);
    // A centre outside 0 to kMaxCenterPixel starts at the nearer bound; the bounds can grow later,
    // once tie_parameters_to_view has run.
    param_XCen = make_slider(p, "X Center:", "param_XCen", "plexa:param_xcen",
                             clamp_int(XCen, 0, kMaxCenterPixel), 0, kMaxCenterPixel, 0);
    param_YCen = make_slider(p, "Y Center:", "param_YCen", "plexa:param_ycen",
                             clamp_int(YCen, 0, kMaxCenterPixel), 0, kMaxCenterPixel, 0);
    param_Nlifts = make_numeric(p, "N lifts:", "param_Nlifts", "plexa:param_nlifts",
                                clamp_int(Nlifts, kMinNlifts, kMaxNlifts), kMinNlifts, kMaxNlifts);
    // The inner cast drops any fraction of julia_depth and the outer one gives the double this
    // wide field takes. No clamp_int here, since that would squeeze the value into an int.
    param_depth = make_wide_numeric(p, "Julia Depth:", "param_depth", "plexa:param_depth",
                                    static_cast<double>(static_cast<long>(julia_depth)),
                                    kMinJuliaDepth, kMaxJuliaDepth);
    param_wepsilon = make_text(p, "Weed Distance:", "param_wepsilon", "plexa:param_weps",
                               formatted_lf(wepsilon));
    param_fepsilon = make_text(p, "Fill Distance:", "param_fepsilon", "plexa:param_feps",
                               formatted_lf(fepsilon));
    param_furad =
        make_text(p, "Fill Upper Radius:", "param_furad", "plexa:param_fur", formatted_lf(furad));
    // Any nonzero showticks starts the box checked.
    param_ticks =
        make_check(p, "Show points on rays:", "param_ticks", "plexa:param_ticks", showticks != 0);
    create_converge_items(p);
}

void create_new2_panel() {
    QWidget *p = new2_panel;
    on_press(make_button(p, "Set Repeating Expansion", "new2_set_rb", "plexa:new2_set_rb"),
             new2_set_rb);
    on_press(make_button(p, "Set Angles", "new2_set_angles", "plexa:new2_set_angles"),
             new2_set_angles);
    new2_num =
        make_whole_number(p, "Numerator:    ", "new2_num", "plexa:new2_numerator",
                          clamp_int(num, 0, kMaxAngleTerm), 0, kMaxAngleTerm, kMaxAngleDigits);
    new2_den =
        make_whole_number(p, "Denominator: ", "new2_den", "plexa:new2_denominator",
                          clamp_int(den, 0, kMaxAngleTerm), 0, kMaxAngleTerm, kMaxAngleDigits);
    // The degree is clamped at both ends, so the field cannot start below kMinDegree even if d
    // does.
    new2_deg = make_numeric(p, "Degree: ", "new2_deg", "plexa:new2_degree",
                            clamp_int(d, kMinDegree, kMaxDegree), kMinDegree, kMaxDegree);
    new2_leading = make_text(p, "Leading d-ary Expansion:", "new2_leading", "plexa:new2_leading",
                             QStringLiteral("0"));
    new2_repeating = make_text(p, "Repeating d-ary Expansion:", "new2_repeating",
                               "plexa:new2_repeating", QStringLiteral("01"));
    new2_potential = make_text(p, "Potential:", "new2_potential", "plexa:new2_potential",
                               QStringLiteral("Not Yet Implemented = 0.0"));
    new2_sector = make_text(p, "Sector Sequence:", "new2_sector", "plexa:new2_sector",
                            QStringLiteral("No Initial Sequence"));
    // The returned pointers are dropped: unlike the fields above, the registers have no global,
    // and their object names are what tells them apart.
    for (const char *name : {"new2_register1", "new2_register2"})
        make_text(p, "Working Register", name, "plexa:new2_register",
                  QStringLiteral("Cut and Paste anything into here"));
}

void create_new3_panel() {
    QWidget *p = new3_panel;
    // Kept in a global because point_set and new3_set_invalid switch it on and off as the angles
    // become valid or stale.
    new3_set_item = make_button(p, "Set Angles", "new3_set_item", "plexa:new3_set_angles");
    on_press(new3_set_item, new3_set_angles);
    // Numerators and denominators start at 1 here, where New 2 allows 0. These limits are also
    // what in_arrow_range reads back through minimum() and maximum(): a typed number beyond them
    // is still accepted, but is handled by the exact big-number path.
    new3_num1 =
        make_whole_number(p, "Numerator 1:    ", "new3_num1", "plexa:new3_numerator1",
                          clamp_int(num11, 1, kMaxAngleTerm), 1, kMaxAngleTerm, kMaxAngleDigits);
    new3_den1 =
        make_whole_number(p, "Denominator 1: ", "new3_den1", "plexa:new3_denominator1",
                          clamp_int(den11, 1, kMaxAngleTerm), 1, kMaxAngleTerm, kMaxAngleDigits);
    new3_other_angle1 = make_message(p, other_angle_text(num12, den12), "new3_other_angle1",
                                     "plexa:new3_other_angle1");
    on_press(make_button(p, "Set 1/3 or 2/3", "new3_toggle_angle1", "plexa:new3_toggle_angle"),
             new3_toggle_angle1);
    // The second point starts from the literals 1 and 6, while its label below reads num22 and
    // den22. A new start angle therefore means changing the literals as well as the globals.
    new3_num2 = make_whole_number(p, "Numerator 2:    ", "new3_num2", "plexa:new3_numerator2", 1, 1,
                                  kMaxAngleTerm, kMaxAngleDigits);
    new3_den2 = make_whole_number(p, "Denominator 2: ", "new3_den2", "plexa:new3_denominator2", 6,
                                  1, kMaxAngleTerm, kMaxAngleDigits);
    new3_other_angle2 = make_message(p, other_angle_text(num22, den22), "new3_other_angle2",
                                     "plexa:new3_other_angle2");
    on_press(make_button(p, "Set 1/3 or 2/3", "new3_toggle_angle2", "plexa:new3_toggle_angle"),
             new3_toggle_angle2);
    new3_potential = make_text(p, "Potential:", "new3_potential", "plexa:new3_potential",
                               QStringLiteral("Not Yet Implemented (If Ever) = 0.0"));
    // Entry k names the critical point that fields[k] belongs to, so the two arrays must keep the
    // same order.
    const int points[4] = {0, 0, 1, 1};
    WholeNumberField *fields[4] = {new3_num1, new3_den1, new3_num2, new3_den2};
    for (int k = 0; k < 4; ++k) {
        const int point = points[k];
        // The lambda copies point, as the loop variable is gone when the signal fires. Typing in
        // new3_num2 (k = 2, point 1) clears new3_angle_valid[1] and disables Set Angles until
        // new3_toggle_angle2 succeeds; point 0 keeps its flag. Connecting after the fields are
        // built keeps their start texts from counting as edits.
        QObject::connect(fields[k], &WholeNumberField::textChanged, fields[k],
                         [point](const QString &) { new3_set_invalid(point); });
    }
}

}  // namespace

int create_panel_items() {
    create_help_window();
    create_main_panel();
    create_xplexa_panel();
    create_param_panel();
    create_new2_panel();
    create_new3_panel();
    // Needs the sliders made by create_param_panel, so it cannot move up beside
    // create_view_buttons.
    tie_parameters_to_view();
    connect_enter_keys();
    // The panels take the height of their controls (the main panel's grows
    // with its rows); the canvases below them, which stretch, get the rest.
    new3_panel->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    // There is a single path through here, so the result is 0 each time and carries no news of a
    // failure.
    return 0;
}
