/*
 * Builds the controls of the Matings panel and carries out its four buttons. Each button's
 * procedure calls take_parameters, reads the two angles from the spin boxes and hands the work to
 * the mating commands, with show_status as the route for progress text. The result is kept in
 * last_mating, which Julia Set and Basins reuse while the typed angles still match it, and which
 * Many Pullbacks passes on as its previous mating. The panel must be created before a procedure
 * runs, since the fields are read without a null test.
 */
#include "ui/matings_window.h"

#include <optional>

#include "commands/mating_basins.h"
#include "commands/mating_commands.h"
#include "commands/mating_julia.h"
#include "commands/mating_text.h"
#include "engine/goingson.h"
#include "engine/limits.h"
#include "graphics/canvas_state.h"
#include "graphics/julia_routines.h"
#include "qtkit/controls.h"
#include "ui/commands.h"
#include "ui/plexa_items.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>

namespace {

QSpinBox *mate_num1 = nullptr, *mate_den1 = nullptr, *mate_num2 = nullptr, *mate_den2 = nullptr;
QCheckBox *mate_from_infinity = nullptr;
QLabel *mate_status = nullptr;
// The last mating this window computed, for Many Pullbacks, Julia Set and
// Basins.
std::optional<MatingResult> last_mating;

MatingAngles typed_angles() {
    MatingAngles a;
    a.num1 = mate_num1->value();
    a.den1 = mate_den1->value();
    a.num2 = mate_num2->value();
    a.den2 = mate_den2->value();
    return a;
}

void show_status(const std::string &line) {
    if (mate_status) mate_status->setText(QString::fromStdString(line));
}

// The mating of the typed angles: the last one when it is of these
// angles, else a fresh Mate.
const MatingResult &current_mating() {
    // The returned reference points into last_mating, so it holds until that is next assigned or
    // reset. With 1/7 and 1/3 mated, Basins reuses the result; after changing a numerator to 2 the
    // comparison fails and a fresh mating replaces it.
    const MatingAngles angles = typed_angles();
    if (!last_mating || !same_mating_angles(*last_mating, angles))
        last_mating = mate_command(angles, {}, show_status);
    return *last_mating;
}

void on_press(QPushButton *b, void (*proc)()) {
    QObject::connect(b, &QPushButton::clicked, b, [proc] { proc(); });
}

QSpinBox *angle_field(const char *label, const char *name, const char *help, int start) {
    return make_numeric(mate_panel, label, name, help, start, 0, static_cast<int>(kMaxAngleTerm));
}

}  // namespace

void create_matings_panel() {
    last_mating.reset();
    mate_num1 = angle_field("Numerator 1:", "mate_num1", "plexa:mate_numerator1", 1);
    mate_den1 = angle_field("Denominator 1:", "mate_den1", "plexa:mate_denominator1", 7);
    mate_num2 = angle_field("Numerator 2:", "mate_num2", "plexa:mate_numerator2", 1);
    mate_den2 = angle_field("Denominator 2:", "mate_den2", "plexa:mate_denominator2", 3);
    QWidget *p = mate_panel;
    on_press(make_button(p, "Mate", "mating_mate_proc", "plexa:mate_mate"), mating_mate_proc);
    on_press(make_button(p, "Many Pullbacks", "mating_pullbacks_proc", "plexa:mate_pullbacks"),
             mating_pullbacks_proc);
    on_press(make_button(p, "Julia Set", "mating_julia_proc", "plexa:mate_julia"),
             mating_julia_proc);
    on_press(make_button(p, "Basins", "mating_basins_proc", "plexa:mate_basins"),
             mating_basins_proc);
    // The escaped bytes are the UTF-8 form of the infinity sign, which keeps the source itself in
    // ASCII.
    mate_from_infinity = make_check(p, "View from \xe2\x88\x9e:", "mate_from_infinity",
                                    "plexa:mate_from_infinity", false);
    mate_status = make_message(p, QStringLiteral("Enter two angles and press Mate."), "mate_status",
                               "plexa:mate_status");
}

void mating_mate_proc() {
    take_parameters();
    last_mating = mate_command(typed_angles(), {}, show_status);
}

void mating_pullbacks_proc() {
    take_parameters();
    // Null when nothing has been mated yet. Otherwise it points into last_mating itself, which
    // stays intact during the call because the assignment happens after many_pullbacks has
    // returned.
    const MatingResult *previous = last_mating ? &*last_mating : nullptr;
    last_mating = many_pullbacks(typed_angles(), previous, Nlifts, {}, show_status);
}

void mating_julia_proc() {
    take_parameters();
    const MatingResult &r = current_mating();
    show_status("Julia set of R; click to stop");
    // False means no picture was made, so the procedure leaves before show_julia_outcome.
    if (!julia_set_of_mating(r, mate_from_infinity->isChecked())) {
        show_status("Julia set of R: no map");
        return;
    }
    show_status(Jfinished ? "Julia set of R: stopped" : "Julia set of R: done");
    show_julia_outcome("Julia set of R");
}

void mating_basins_proc() {
    take_parameters();
    const MatingResult &r = current_mating();
    HilightedRay = -1;
    draw_mating_basins(r, mate_from_infinity->isChecked(), show_status);
}
