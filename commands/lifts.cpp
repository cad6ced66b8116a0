/*
 * Runs lift steps on the main plexa and measures how far each one moves the polynomial. many_lifts
 * compares the coefficients before and after a step, reports progress and then asks the budget
 * whether to go on. The coefficients are logged once, after the last step.
 */
#include "commands/lifts.h"

#include <cmath>

#include "commands/lift_budget.h"
#include "engine/goingson.h"
#include "engine/plexa.h"
#include "engine/polynomial.h"
#include "engine/readoff.h"
#include "engine/thurston_step.h"

namespace {

double coefficient_change(complex c0, complex a0, complex b0) {
    if (sp.Num_Crit_Pts == 1) return c_abs(c_sub(C, c0));
    const double da = c_abs(c_sub(A, a0));
    const double db = c_abs(c_sub(B, b0));
    return std::sqrt(da * da + db * db);
}

}  // namespace

void lift_once() {
    lift_and_read_off();
    dispABC();
}

LiftsDone many_lifts(long count, LiftProgress progress) {
    LiftsDone done;
    LiftBudget budget;
    goingson_append("\n");
    for (long k = 0; k < count; ++k) {
        // Copied first because the lift overwrites these globals.
        const complex c0 = C, a0 = A, b0 = B;
        lift_and_read_off();
        goingson_append(".");
        done.changes.push_back(coefficient_change(c0, a0, b0));
        if (progress.report != nullptr) progress.report(k + 1, count, progress.context);
        const std::string why = budget.after_lift(sp);
        // A bound reached on the last requested lift is not reported, since nothing was cut short
        // and `stopped` must stay empty.
        if (!why.empty() && k + 1 < count) {
            done.stopped = "Many Lifts stopped after " + std::to_string(k + 1) + " of " +
                           std::to_string(count) + " lifts: " + why + ".";
            goingson_append(("\n" + done.stopped).c_str());
            break;
        }
    }
    dispABC();
    return done;
}
