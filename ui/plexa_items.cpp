// The windows, controls and interface state of the program, defined once.
#include "ui/plexa_items.h"

#include "ui/converge_items.h"

// Each pointer here is null until start-up creates its widget; place_windows, for one, returns at
// once on a null `frame`. Deleting `frame` destroys the windows but leaves these pointers as they
// were, which is why plexa_shutdown resets them after the delete.
QWidget *frame = nullptr;
QWidget *goingson_frame = nullptr;
QWidget *help_frame = nullptr;
QWidget *xplexa_frame = nullptr;
QWidget *param_frame = nullptr;
QWidget *new2_frame = nullptr;
QWidget *new3_frame = nullptr;
QWidget *mate_frame = nullptr;

QWidget *panel = nullptr;
QWidget *xplexa_panel = nullptr;
QWidget *param_panel = nullptr;
QWidget *new2_panel = nullptr;
QWidget *new3_panel = nullptr;
QWidget *mate_panel = nullptr;

QPlainTextEdit *textsw = nullptr;
QPlainTextEdit *help_textsw = nullptr;

QWidget *canvas = nullptr;
QWidget *new3_canvas = nullptr;
Surface *new3_pw = nullptr;

QPushButton *new2_item = nullptr, *new3_item = nullptr, *mate_item = nullptr, *param_item = nullptr,
            *xplexa_item = nullptr;
QPushButton *xplexa_lift_item = nullptr;
QPushButton *goingson_item = nullptr, *ps_item = nullptr, *help_item = nullptr, *k_item = nullptr;

WholeNumberField *xplexa_num = nullptr, *xplexa_den = nullptr;

QSlider *param_scale = nullptr, *param_XCen = nullptr, *param_YCen = nullptr;
QSpinBox *param_Nlifts = nullptr;
QDoubleSpinBox *param_depth = nullptr;
QLineEdit *param_wepsilon = nullptr, *param_fepsilon = nullptr, *param_furad = nullptr;
QCheckBox *param_ticks = nullptr;

WholeNumberField *new2_num = nullptr, *new2_den = nullptr;
QSpinBox *new2_deg = nullptr;
QLineEdit *new2_leading = nullptr, *new2_repeating = nullptr, *new2_potential = nullptr,
          *new2_sector = nullptr;

QPushButton *new3_set_item = nullptr;
WholeNumberField *new3_num1 = nullptr, *new3_den1 = nullptr, *new3_num2 = nullptr,
                 *new3_den2 = nullptr;
QLabel *new3_other_angle1 = nullptr, *new3_other_angle2 = nullptr;
QLineEdit *new3_potential = nullptr;

// The start values from here down are written a second time in plexa_items_reset_globals; a change
// must be made in both places, or a restart within one process would begin from different values
// than a fresh run.
int Nlifts = 10;
bool new3_angle_valid[2] = {true, true};
long xnum = 1, xden = 6;
long num11 = 1, den11 = 6, num12 = 1, den12 = 2;
long num21 = 1, den21 = 6, num22 = 1, den22 = 2;
BigFraction xangle = {1, 6};
// The index order is the one set_new3_angle maps: 0 and 1 are the first critical point's angle and
// its other angle, 2 and 3 the second's.
BigFraction new3_angles[4] = {{1, 6}, {1, 2}, {1, 6}, {1, 2}};

// Stores the exact angle first, then copies it to the longs paired with k. For k = 3 and 1/2,
// new3_angles[3] becomes 1/2, num22 becomes 1 and den22 becomes 2. An index outside 0 to 3 changes
// nothing.
void set_new3_angle(int k, const BigFraction &angle) {
    long *const terms[4][2] = {
        {&num11, &den11}, {&num12, &den12}, {&num21, &den21}, {&num22, &den22}};
    if (k < 0 || k > 3) return;
    new3_angles[k] = angle;
    // An angle too large for a long leaves the pair at its former value, so only new3_angles is
    // sure to hold the latest angle; the test also keeps mpz_get_si from cutting off high bits.
    if (!big_fits_long(angle)) return;
    *terms[k][0] = mpz_get_si(angle.num.get_mpz_t());
    *terms[k][1] = mpz_get_si(angle.den.get_mpz_t());
}

// Clears pointers and deletes nothing, so the widgets must be gone already: run earlier, it would
// lose `frame`, the handle through which plexa_shutdown deletes them.
void plexa_items_reset_globals() {
    frame = goingson_frame = help_frame = xplexa_frame = nullptr;
    param_frame = new2_frame = new3_frame = mate_frame = nullptr;
    panel = xplexa_panel = param_panel = new2_panel = new3_panel = mate_panel = nullptr;
    textsw = help_textsw = nullptr;
    canvas = new3_canvas = nullptr;
    new3_pw = nullptr;
    new2_item = new3_item = mate_item = param_item = xplexa_item = nullptr;
    xplexa_lift_item = goingson_item = ps_item = help_item = k_item = nullptr;
    xplexa_num = xplexa_den = nullptr;
    param_scale = param_XCen = param_YCen = nullptr;
    param_Nlifts = nullptr;
    param_depth = nullptr;
    param_wepsilon = param_fepsilon = param_furad = nullptr;
    param_ticks = nullptr;
    converge_items_reset_globals();
    new2_num = new2_den = nullptr;
    new2_deg = nullptr;
    new2_leading = new2_repeating = new2_potential = new2_sector = nullptr;
    new3_set_item = nullptr;
    new3_num1 = new3_den1 = new3_num2 = new3_den2 = nullptr;
    new3_other_angle1 = new3_other_angle2 = nullptr;
    new3_potential = nullptr;

    Nlifts = 10;
    new3_angle_valid[0] = new3_angle_valid[1] = true;
    xnum = 1;
    xden = 6;
    num11 = 1;
    den11 = 6;
    num12 = 1;
    den12 = 2;
    num21 = 1;
    den21 = 6;
    num22 = 1;
    den22 = 2;
    xangle = {1, 6};
    // Rows follow the order of new3_angles: row 1 puts 1/2 into new3_angles[1], matching num12 and
    // den12 above.
    const long start[4][2] = {{1, 6}, {1, 2}, {1, 6}, {1, 2}};
    for (int k = 0; k < 4; ++k) new3_angles[k] = {start[k][0], start[k][1]};
}
