// The commands of the New 3 window: two critical points of a cubic, each
// given by two angles a third of a turn apart.
#include <QLabel>
#include <QPushButton>
#include <QString>

#include "commands/cubic_angles.h"
#include "commands/long_angle.h"
#include "graphics/canvas_state.h"
#include "qtkit/quiet_set.h"
#include "qtkit/whole_number_field.h"
#include "ui/commands.h"
#include "ui/main_plexa_view.h"
#include "ui/new3_picture.h"
#include "ui/plexa_items.h"

namespace {

// True when the field holds a number within its arrows' range, today's
// range of the 64-bit commands; *n is that number.
bool in_arrow_range(const WholeNumberField *field, long *n) {
    return field->long_value(n) && *n >= field->minimum() && *n <= field->maximum();
}

BigFraction exact(Fraction f) {
    BigFraction b;
    b.num = f.num;
    b.den = f.den;
    return b;
}

// The critical point's angle theta and its other angle, by the 64-bit
// command when both fields are within their arrows' range and the other
// angle fits a long (so that it can be theta + 1/3), else exactly.  False
// (the log says why) for text that is no whole number.
bool toggled_angles(const WholeNumberField *num_field, const WholeNumberField *den_field,
                    const BigFraction &other, BigCriticalPoint *out) {
    long n = 0, m = 0;
    if (in_arrow_range(num_field, &n) && in_arrow_range(den_field, &m) && big_fits_long(other)) {
        const Fraction o = {mpz_get_si(other.num.get_mpz_t()), mpz_get_si(other.den.get_mpz_t())};
        const CriticalPoint p = toggle_other_angle(n, m, o);
        *out = {exact(p.theta), exact(p.other)};
        return true;
    }
    BigFraction typed;
    if (!parse_angle_terms(num_field->text().toStdString(), den_field->text().toStdString(),
                           &typed))
        return false;
    *out = toggle_other_angle_big(typed, other);
    return true;
}

QString fraction_text(const BigFraction &f) {
    return QString::fromStdString(big_fraction_text(f));
}

// "Set 1/3 or 2/3" for one critical point (angles k and k + 1 of
// new3_angles): reads its angle theta from the two fields (reduced, written
// back), then moves the other angle to theta + 1/3, or to theta + 2/3 when
// it is already at theta + 1/3.  False when the fields hold no angle.
bool toggle_point(WholeNumberField *num_field, WholeNumberField *den_field, int k, QLabel *label) {
    BigCriticalPoint point;
    if (!toggled_angles(num_field, den_field, new3_angles[k + 1], &point)) return false;
    set_new3_angle(k, point.theta);
    set_new3_angle(k + 1, point.other);
    set_quietly_digits(num_field, QString::fromStdString(point.theta.num.get_str()));
    set_quietly_digits(den_field, QString::fromStdString(point.theta.den.get_str()));
    label->setText("Other critical angle = " + fraction_text(point.other));
    draw_critical_angle_picture(new3_pw);
    return true;
}

void point_set(int point) {
    new3_angle_valid[point] = true;
    new3_set_item->setEnabled(new3_angle_valid[0] && new3_angle_valid[1]);
}

}  // namespace

void new3_set_angles() {
    bool fit = true;
    for (const BigFraction &a : new3_angles) fit = fit && big_fits_long(a);
    if (fit) {
        const Fraction angles[4] = {{num11, den11}, {num12, den12}, {num21, den21}, {num22, den22}};
        set_cubic_angles(angles);
    } else {
        set_cubic_angles_big(new3_angles);
    }
    show_new_main_plexa();
}

void new3_toggle_angle1() {
    if (toggle_point(new3_num1, new3_den1, 0, new3_other_angle1)) point_set(0);
}

void new3_toggle_angle2() {
    if (toggle_point(new3_num2, new3_den2, 2, new3_other_angle2)) point_set(1);
}

void new3_set_invalid(int point) {
    // Only the edited point's other angle is stale; the other point keeps
    // the angles its button gave it, whatever the order of the presses.
    if (point == 0 || point == 1) new3_angle_valid[point] = false;
    new3_set_item->setEnabled(false);
}
