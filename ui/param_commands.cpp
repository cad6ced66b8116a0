// The Set Parameters window: its items to the settings and back.
#include <QByteArray>
#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QSlider>
#include <QSpinBox>

#include <cmath>
#include <string>

#include "engine/goingson.h"
#include "engine/ray.h"
#include "graphics/canvas_state.h"
#include "graphics/julia_routines.h"
#include "qtkit/quiet_set.h"
#include "ui/c_numeric_locale.h"
#include "ui/commands.h"
#include "ui/lf_text.h"
#include "ui/plexa_items.h"

namespace {

// The user's text as quoted in a message: blanks trimmed, at most 40
// characters, so a pasted page cannot flood the log line.
std::string quoted(const QString &text) {
    QString shown = text.trimmed();
    if (shown.size() > 40) shown = shown.left(40) + "...";
    return shown.toStdString();
}

// Reads a distance item with "%lf" into its setting.  Text with no number
// keeps the setting (as sscanf would); so do "nan", "inf" and numbers too
// large to be written back in the item's 100 characters, which would make
// the item show a different number than the one in use.  Each refusal, and
// each change that switches weeding or filling off, is told in the log.
void accept_distance(QLineEdit *item, double *setting, const char *label,
                     const char *negative_means) {
    QByteArray text = item->text().toUtf8();
    std::string kept = lf_format(*setting);
    double value = 0.0;
    if (!lf_scan(text.constData(), &value)) {
        goingson_printf("\n%s \"%s\" holds no number; it stays %s", label,
                        quoted(item->text()).c_str(), kept.c_str());
        return;
    }
    if (!std::isfinite(value)) {
        goingson_printf("\n%s \"%s\" is not a finite number; it stays %s", label,
                        quoted(item->text()).c_str(), kept.c_str());
        return;
    }
    if (!lf_fits(value)) {
        goingson_printf("\n%s %g is too large; it stays %s", label, value, kept.c_str());
        return;
    }
    if (value != *setting) {
        double shown = 0.0;
        lf_scan(lf_format(value).c_str(), &shown);
        if (value < 0.0) {
            goingson_printf("\n%s %s is negative: %s", label, lf_format(value).c_str(),
                            negative_means);
        } else if (value != 0.0 && shown == 0.0) {
            goingson_printf(
                "\n%s %g is used now, but shown with six decimals as %s,"
                " which the next command reads as zero",
                label, value, lf_format(value).c_str());
        }
    }
    *setting = value;
}

}  // namespace

void param_accept_proc() {
    CNumericLocale c_numbers;
    scale = param_scale->value();
    XCen = param_XCen->value();
    YCen = param_YCen->value();
    Nlifts = param_Nlifts->value();
    julia_depth = std::trunc(param_depth->value());
    showticks = param_ticks->isChecked() ? 1 : 0;
    accept_distance(param_wepsilon, &wepsilon, "Weed Distance:", "legs are not weeded");
    accept_distance(param_fepsilon, &fepsilon, "Fill Distance:", "legs are not filled");
    accept_distance(param_furad, &furad, "Fill Upper Radius:", "legs are not filled");
}

void param_cancel_proc() {
    CNumericLocale c_numbers;
    // The sliders have no procedure of their own; their value labels follow
    // their signals, so those stay connected.
    param_scale->setValue(scale);
    param_XCen->setValue(XCen);
    param_YCen->setValue(YCen);
    set_quietly(param_Nlifts, Nlifts);
    {
        QSignalBlocker blocker(param_depth);
        param_depth->setValue(std::trunc(julia_depth));
    }
    {
        QSignalBlocker blocker(param_ticks);
        param_ticks->setChecked(showticks != 0);
    }
    set_quietly(param_wepsilon, QString::fromStdString(lf_format(wepsilon)));
    set_quietly(param_fepsilon, QString::fromStdString(lf_format(fepsilon)));
    set_quietly(param_furad, QString::fromStdString(lf_format(furad)));
}

void take_parameters() {
    param_accept_proc();
    param_cancel_proc();
}
