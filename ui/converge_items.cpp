#include "ui/converge_items.h"

#include <QLineEdit>
#include <QSpinBox>

#include <cmath>
#include <cstdio>
#include <string>

#include "engine/goingson.h"
#include "engine/limits.h"
#include "engine/refine_digits.h"
#include "engine/strict_number.h"
#include "qtkit/controls.h"
#include "qtkit/quiet_set.h"

QLineEdit *param_tolerance = nullptr;
QSpinBox *param_maxlifts = nullptr;
QLineEdit *param_digits = nullptr;
double converge_tolerance = 1e-10;
long converge_max_lifts = 100000;
long converge_digits = kDoubleDigits;

namespace {

bool read_tolerance(const QString &text, double &value) {
    const std::string typed = text.trimmed().toStdString();
    return parse_strict_real(typed.c_str(), value) && value > 0 && std::isfinite(value);
}

QString quoted(const QString &text) {
    QString shown = text.trimmed();
    if (shown.size() > 40) shown = shown.left(40) + "...";
    return shown;
}

void accept_digits() {
    const std::string typed = param_digits->text().trimmed().toStdString();
    long v = 0;
    if (parse_strict_whole(typed.c_str(), kMinDigits, kMaxDigits, v)) {
        converge_digits = v;
        return;
    }
    const std::string line = "\nDigits: '" + quoted(param_digits->text()).toStdString() +
                             "' is not a whole number from " + std::to_string(kMinDigits) + " to " +
                             std::to_string(kMaxDigits) + "; the digits stay " +
                             std::to_string(converge_digits) + ".";
    goingson_append(line.c_str());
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

bool converge_tolerance_typed_ok() {
    double v = 0;
    return param_tolerance == nullptr || read_tolerance(param_tolerance->text(), v);
}

bool accept_converge_items() {
    if (param_tolerance == nullptr) return true;
    converge_max_lifts = param_maxlifts->value();
    accept_digits();
    double v = 0;
    if (read_tolerance(param_tolerance->text(), v)) {
        converge_tolerance = v;
        return true;
    }
    const std::string line = "\nTolerance: '" + quoted(param_tolerance->text()).toStdString() +
                             "' is not a positive number; the tolerance stays " +
                             shortest_real_text(converge_tolerance) + ".";
    goingson_append(line.c_str());
    return false;
}

void show_converge_items() {
    if (param_tolerance == nullptr) return;
    set_quietly(param_tolerance, QString::fromStdString(shortest_real_text(converge_tolerance)));
    set_quietly(param_maxlifts, static_cast<int>(converge_max_lifts));
    set_quietly(param_digits, QString::number(converge_digits));
}

void converge_items_reset_globals() {
    param_tolerance = nullptr;
    param_maxlifts = nullptr;
    param_digits = nullptr;
    converge_digits = kDoubleDigits;
    converge_tolerance = 1e-10;
    converge_max_lifts = 100000;
}
