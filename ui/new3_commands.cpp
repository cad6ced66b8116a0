// The commands of the New 3 window: two critical points of a cubic, each
// given by two angles a third of a turn apart.
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>

#include "commands/cubic_angles.h"
#include "graphics/canvas_state.h"
#include "qtkit/quiet_set.h"
#include "ui/commands.h"
#include "ui/main_plexa_view.h"
#include "ui/new3_picture.h"
#include "ui/plexa_items.h"

namespace {

// "Set 1/3 or 2/3" for one critical point: reads its angle theta from the
// two fields (reduced, written back), then moves the other angle to
// theta + 1/3, or to theta + 2/3 when it is already at theta + 1/3.
void toggle_point(QSpinBox *num_field, QSpinBox *den_field, long *n, long *m, long *other_n,
                  long *other_m, QLabel *label) {
    const CriticalPoint point =
        toggle_other_angle(num_field->value(), den_field->value(), {*other_n, *other_m});
    *n = point.theta.num;
    *m = point.theta.den;
    *other_n = point.other.num;
    *other_m = point.other.den;
    set_quietly(num_field, *n);
    set_quietly(den_field, *m);
    label->setText(QString::asprintf("Other critical angle = %ld/%ld", *other_n, *other_m));
    draw_critical_angle_picture(new3_pw);
}

}  // namespace

void new3_set_angles() {
    const Fraction angles[4] = {{num11, den11}, {num12, den12}, {num21, den21}, {num22, den22}};
    set_cubic_angles(angles);
    show_new_main_plexa();
}

void new3_toggle_angle1() {
    toggle_point(new3_num1, new3_den1, &num11, &den11, &num12, &den12, new3_other_angle1);
    new3_angle_valid[0] = true;
    new3_set_item->setEnabled(new3_angle_valid[0] && new3_angle_valid[1]);
}

void new3_toggle_angle2() {
    toggle_point(new3_num2, new3_den2, &num21, &den21, &num22, &den22, new3_other_angle2);
    new3_angle_valid[1] = true;
    new3_set_item->setEnabled(new3_angle_valid[0] && new3_angle_valid[1]);
}

void new3_set_invalid(int point) {
    // Only the edited point's other angle is stale; the other point keeps
    // the angles its button gave it, whatever the order of the presses.
    if (point == 0 || point == 1) new3_angle_valid[point] = false;
    new3_set_item->setEnabled(false);
}
