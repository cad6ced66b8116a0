/*
 * Carries the tolerance, lift limit and digit count between the Set Parameters fields and the
 * converge settings. Typed text is trimmed and handed to the settings' own readers, and
 * show_converge_items writes back the values in force, which replaces a text that was refused. The
 * three fields are created and forgotten together, so a null param_tolerance stands for all of
 * them being absent.
 */
#include "ui/converge_items.h"

#include <QLineEdit>
#include <QSpinBox>

#include <string>

#include "commands/converge_settings.h"
#include "engine/limits.h"
#include "engine/strict_number.h"
#include "qtkit/controls.h"
#include "qtkit/quiet_set.h"

QLineEdit *param_tolerance = nullptr;
QSpinBox *param_maxlifts = nullptr;
QLineEdit *param_digits = nullptr;

namespace {

// A field's text as the settings read it: blanks at either end are the
// field's, not the number's.
std::string typed(const QLineEdit *field) {
    return field->text().trimmed().toStdString();
}

}  // namespace

void create_converge_items(QWidget *panel) {
    param_tolerance = make_text(panel, "Tolerance:", "param_tolerance", "plexa:param_tolerance",
                                QString::fromStdString(shortest_real_text(converge_tolerance)));
    param_maxlifts =
        make_numeric(panel, "Max Lifts:", "param_maxlifts", "plexa:param_maxlifts",
                     static_cast<int>(converge_max_lifts), 1, static_cast<int>(kMaxLiftCount));
    param_digits = make_text(panel, "Digits:", "param_digits", "plexa:param_digits",
                             QString::number(converge_digits));
}

// Has to be asked before the fields are rewritten, since a refused text is gone after that;
// converge_proc asks before take_parameters. Without a field nothing was typed wrongly, so the
// answer is true.
bool converge_tolerance_typed_ok() {
    return param_tolerance == nullptr || tolerance_text_ok(typed(param_tolerance));
}

bool accept_converge_items() {
    if (param_tolerance == nullptr) return true;
    converge_max_lifts = param_maxlifts->value();
    accept_digits_text(typed(param_digits));
    return accept_tolerance_text(typed(param_tolerance));
}

void show_converge_items() {
    if (param_tolerance == nullptr) return;
    set_quietly(param_tolerance, QString::fromStdString(shortest_real_text(converge_tolerance)));
    set_quietly(param_maxlifts, static_cast<int>(converge_max_lifts));
    set_quietly(param_digits, QString::number(converge_digits));
}

// Only the pointers are dropped, the widgets are not deleted here; until the fields are created
// again, accepting and showing do nothing.
void converge_items_reset_globals() {
    param_tolerance = nullptr;
    param_maxlifts = nullptr;
    param_digits = nullptr;
    converge_settings_reset_globals();
}
