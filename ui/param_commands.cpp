// The Set Parameters window: its items to the settings and back.
#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QSlider>
#include <QSpinBox>

#include <cmath>
#include <string>

#include "commands/lf_text.h"
#include "commands/parameters.h"
#include "engine/ray.h"
#include "engine/shown_text.h"
#include "graphics/canvas_state.h"
#include "graphics/julia_routines.h"
#include "qtkit/quiet_set.h"
#include "ui/c_numeric_locale.h"
#include "ui/commands.h"
#include "ui/plexa_items.h"

namespace {

// The user's text as quoted in a message: on one line, a long paste cut in
// the middle; blanks are kept, since they are why such a text is refused.
std::string quoted(const QString &text) {
    return shown_text(text.toStdString());
}

// Accepts a distance item's text into its setting.
void accept_item(QLineEdit *item, double *setting, const char *label, const char *negative_means) {
    accept_distance(item->text().toUtf8().constData(), quoted(item->text()), setting, label,
                    negative_means);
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
    accept_item(param_wepsilon, &wepsilon, "Weed Distance:", "legs are not weeded");
    accept_item(param_fepsilon, &fepsilon, "Fill Distance:", "legs are not filled");
    accept_item(param_furad, &furad, "Fill Upper Radius:", "legs are not filled");
}

void param_cancel_proc() {
    CNumericLocale c_numbers;
    // The sliders have no procedure of their own; their value labels follow
    // their signals, so those stay connected.
    param_scale->setValue(scale);
    param_XCen->setValue(XCen);
    param_YCen->setValue(YCen);
    set_quietly(param_Nlifts, Nlifts);
    set_quietly(param_depth, std::trunc(julia_depth));
    set_quietly(param_ticks, showticks != 0);
    set_quietly(param_wepsilon, QString::fromStdString(lf_format(wepsilon)));
    set_quietly(param_fepsilon, QString::fromStdString(lf_format(fepsilon)));
    set_quietly(param_furad, QString::fromStdString(lf_format(furad)));
}

void take_parameters() {
    param_accept_proc();
    param_cancel_proc();
}
