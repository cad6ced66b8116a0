/*
 * Ties Enter in the entry fields to window commands, one command for each group of fields. The
 * fields must exist when the connections are made.
 */
#include "ui/enter_commands.h"

#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

#include <initializer_list>

#include "qtkit/enter_key.h"
#include "qtkit/whole_number_field.h"
#include "ui/commands.h"
#include "ui/main_canvas.h"
#include "ui/plexa_items.h"

namespace {

void on_enter(std::initializer_list<QWidget *> fields, void (*command)()) {
    for (QWidget *f : fields) run_on_enter(f, command);
}

// The button's state is read at each Enter, not when connecting, because an edit can make the
// command inactive again; a missing button counts as inactive.
void new3_set_angles_if_active() {
    if (new3_set_item && new3_set_item->isEnabled()) new3_set_angles();
}

}  // namespace

void connect_enter_keys() {
    on_enter({new2_num, new2_den, new2_deg}, new2_set_rb);
    on_enter({new2_leading, new2_repeating}, new2_set_angles);
    on_enter({xplexa_num, xplexa_den}, xplexa_set_angles);
    on_enter({new3_num1, new3_den1, new3_num2, new3_den2}, new3_set_angles_if_active);
    on_enter({param_Nlifts, param_depth, param_wepsilon, param_fepsilon, param_furad}, redraw_proc);
}
