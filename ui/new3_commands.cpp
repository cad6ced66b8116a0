// The commands of the New 3 window: two critical points of a cubic, each
// given by two angles a third of a turn apart.
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>

#include "engine/complex.h"
#include "engine/goingson.h"
#include "engine/plexa.h"
#include "engine/polynomial.h"
#include "graphics/canvas_state.h"
#include "qtkit/quiet_set.h"
#include "ui/commands.h"
#include "ui/main_plexa_view.h"
#include "ui/new3_picture.h"
#include "ui/plexa_items.h"

namespace {

void reduce(long *n, long *m) {
    long g = gcd(*n, *m);
    if (g != 0) {
        *n /= g;
        *m /= g;
    }
}

// One critical point's two angles on a common denominator: the angle with
// three times the other's denominator sets it, and the other numerator is
// scaled to match.  Equal denominators stay as they are.
struct CommonAngles {
    long first;
    long second;
    long den;
};
CommonAngles on_common_denominator(long n1, long m1, long n2, long m2) {
    CommonAngles t = {n1, n2, m2};
    if (3 * m1 == m2) {
        t.first *= 3;
    } else if (3 * m2 == m1) {
        t.den = m1;
        t.second *= 3;
    }
    return t;
}

// "Set 1/3 or 2/3" for one critical point: reads its angle theta from the
// two fields (reduced, written back), then moves the other angle to
// theta + 1/3, or to theta + 2/3 when it is already at theta + 1/3.
void toggle_other_angle(QSpinBox *num_field, QSpinBox *den_field, long *n, long *m, long *other_n,
                        long *other_m, QLabel *label) {
    *n = num_field->value();
    *m = den_field->value();
    if (*m < 1) *m = 1;
    *n %= *m;
    reduce(n, m);
    set_quietly(num_field, *n);
    set_quietly(den_field, *m);
    long third_den = 3 * *m;
    long third_num = (3 * *n + *m) % third_den;
    long third_den_reduced = third_den;
    reduce(&third_num, &third_den_reduced);
    long step = (*other_n == third_num && *other_m == third_den_reduced) ? 2 * *m : *m;
    *other_m = third_den;
    *other_n = (3 * *n + step) % *other_m;
    reduce(other_n, other_m);
    label->setText(QString::asprintf("Other critical angle = %ld/%ld", *other_n, *other_m));
    draw_critical_angle_picture(new3_pw);
}

}  // namespace

void new3_set_angles() {
    free_plexa(&sp);
    sp.Num_Crit_Pts = 2;
    d = 3;
    sp.deg = 3;
    goingson_printf("\nangles are:\n(%ld/%ld, %ld/%ld)\n(%ld/%ld, %ld/%ld) ", num11, den11, num12,
                    den12, num21, den21, num22, den22);
    CommonAngles first = on_common_denominator(num11, den11, num12, den12);
    CommonAngles second = on_common_denominator(num21, den21, num22, den22);
    plexa_init(&sp, 3, first.first, first.second, first.den, second.first, second.second,
               second.den);
    show_new_main_plexa();
}

void new3_toggle_angle1() {
    if (new3_button_invalid_flag == 2)
        new3_set_item->setEnabled(true);
    else
        new3_button_invalid_flag = 1;
    toggle_other_angle(new3_num1, new3_den1, &num11, &den11, &num12, &den12, new3_other_angle1);
}

void new3_toggle_angle2() {
    if (new3_button_invalid_flag == 1)
        new3_set_item->setEnabled(true);
    else
        new3_button_invalid_flag = 2;
    toggle_other_angle(new3_num2, new3_den2, &num21, &den21, &num22, &den22, new3_other_angle2);
}

void new3_set_invalid() {
    new3_set_item->setEnabled(false);
    new3_button_invalid_flag = 0;
}
