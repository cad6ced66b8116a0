// The angle-entry commands of the Set Extra Plexa Angle and New 2 windows.
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

#include <algorithm>
#include <climits>
#include <iterator>

#include "engine/complex.h"
#include "engine/goingson.h"
#include "engine/modal_quad_routines.h"
#include "engine/plexa.h"
#include "engine/polynomial.h"
#include "graphics/canvas_state.h"
#include "graphics/ray_drawing.h"
#include "qtkit/quiet_set.h"
#include "ui/angle_fit.h"
#include "ui/commands.h"
#include "ui/digit_text.h"
#include "ui/main_plexa_view.h"
#include "ui/plexa_items.h"

namespace {

const QString kErrorText = QStringLiteral("Error..");

// Divides num and den by their gcd unless it is 0.
void reduce(long *n, long *m) {
    long g = gcd(*n, *m);
    if (g != 0) {
        *n /= g;
        *m /= g;
    }
}

// Shows the digit arrays and the sector sequence of num/den (base d) in the
// New 2 window; the arrays hold a successful frac_to_dec of num/den.
void show_expansion() {
    find_sector_string();
    set_quietly(new2_leading, digits_to_text(Leading_Part));
    set_quietly(new2_repeating, digits_to_text(Repeating_Part));
    set_quietly(new2_sector, sector_text(sec_str));
}

// True when the numeric fields of New 2 can show num/den as they are.
bool fits_new2_fields(long n, long m) {
    return n >= new2_num->minimum() && n <= new2_num->maximum() && m >= new2_den->minimum() &&
           m <= new2_den->maximum();
}

}  // namespace

void xplexa_set_angles() {
    xnum = xplexa_num->value();
    xden = xplexa_den->value();
    if (xden == 0) xden = 1;
    reduce(&xnum, &xden);
    set_quietly(xplexa_num, xnum);
    set_quietly(xplexa_den, xden);
    xplexa_lift_item->setEnabled(true);
    goingson_printf("\nangles are:\n(%ld/%ld) with deg %d", xnum, xden, sp.deg);
    // The extra plexa follows the main plexa's degree, which may differ
    // from d after a failed New 2 command.
    free_plexa(&sp1);
    sp1.Num_Crit_Pts = 1;
    sp1.deg = sp.deg;
    plexa_init(&sp1, sp.deg, xnum, xnum, xden, 0, 0, 1);
    // Drawn over the current picture: the canvas is not cleared.
    for (long i = 0; i < sp1.length[0]; ++i) draw_ray(sp1.rays[0][i], XCen, YCen, scale);
}

void new2_set_rb() {
    num = new2_num->value();
    den = new2_den->value();
    d = new2_deg->value();
    if (den != 0) num %= den;
    reduce(&num, &den);
    set_quietly(new2_num, num);
    set_quietly(new2_den, den);
    set_quietly(new2_deg, d);
    if (!frac_to_dec(num, den, Leading_Part, Repeating_Part)) {
        // The sector field, the plexa and the picture stay as they were.
        Leading_Part[0] = 0;
        Repeating_Part[0] = 0;
        set_quietly(new2_leading, kErrorText);
        set_quietly(new2_repeating, kErrorText);
        return;
    }
    show_expansion();
    rebuild_unicritical_plexa();
}

void new2_set_angles() {
    long leading[kDigitArraySize];
    long repeating[kDigitArraySize];
    if (!text_to_digits(new2_leading->text(), leading) ||
        !text_to_digits(new2_repeating->text(), repeating)) {
        set_quietly(new2_sector, kErrorText);
        goingson_printf("\nAn expansion field holds more than %d digits; the angle is not changed.",
                        kMaxExpansionDigits);
        return;
    }
    // dec_to_frac reads the degree from d; an expansion whose fraction
    // cannot be held exactly leaves d, num and den as they were.
    long old_d = d;
    d = new2_deg->value();
    long new_num = 0;
    long new_den = 1;
    bool exact = dec_to_frac(&new_num, &new_den, leading, repeating) != 0 && new_den != 0 &&
                 new_den != LONG_MIN && new_num != LONG_MIN;
    if (exact && new_den < 0) {
        // The same fraction with a positive denominator (digits below '0'
        // can make the gcd, and with it the denominator, negative).
        new_num = -new_num;
        new_den = -new_den;
    }
    if (!exact || !unicritical_angle_fits(new_num, new_den, d)) {
        d = old_d;
        set_quietly(new2_sector, kErrorText);
        goingson_append(
            "\nThe fraction of this expansion is too large for exact arithmetic;"
            " the angle is not changed.");
        return;
    }
    num = new_num;
    den = new_den;
    std::copy(std::begin(leading), std::end(leading), Leading_Part);
    std::copy(std::begin(repeating), std::end(repeating), Repeating_Part);
    if (!frac_to_dec(num, den, Leading_Part, Repeating_Part)) {
        // num, den and d keep their new values; fields, plexa and picture
        // stay as they were.
        set_quietly(new2_sector, kErrorText);
        return;
    }
    show_expansion();
    if (fits_new2_fields(num, den)) {
        set_quietly(new2_den, den);
        set_quietly(new2_num, num);
    } else {
        goingson_printf(
            "\nThe angle %ld/%ld does not fit the Numerator and Denominator fields;"
            " they keep their values.",
            num, den);
    }
    set_quietly(new2_deg, d);
    rebuild_unicritical_plexa();
}
