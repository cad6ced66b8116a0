#include "commands/lifts.h"

#include <cmath>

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

std::vector<double> many_lifts(long count, bool (*after_step)(long made, long count)) {
    std::vector<double> changes;
    goingson_append("\n");
    for (long k = 0; k < count; ++k) {
        const complex c0 = C, a0 = A, b0 = B;
        lift_and_read_off();
        goingson_append(".");
        changes.push_back(coefficient_change(c0, a0, b0));
        if (after_step && k + 1 < count && !after_step(k + 1, count)) {
            goingson_printf("\nMany Lifts stopped by a click after %ld of %ld lifts", k + 1, count);
            break;
        }
    }
    dispABC();
    return changes;
}
