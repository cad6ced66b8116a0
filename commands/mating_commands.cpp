/*
 * Runs a mating under the drawing host's control and reports it. Both commands end in run_mating,
 * which holds a HostSession while mate works, passes progress on as text, turns a click into a
 * stop, and logs the result. Many Pullbacks differs only in the pullback limit it computes from
 * the earlier result.
 */
#include "commands/mating_commands.h"

#include <climits>
#include <cstdio>

#include "commands/host_session.h"
#include "commands/mating_text.h"
#include "engine/goingson.h"

namespace {

// Progress lines at the first pullback and then every tenth: the window's
// label needs no more, and each line costs a repaint.
constexpr int kStatusEvery = 10;

MatingResult run_mating(const MatingAngles &angles, const MatingOptions &options,
                        const MatingStatusFn &status) {
    HostSession session;
    auto progress = [&](const MatingProgress &p) {
        if (status && (p.pullbacks == 1 || p.pullbacks % kStatusEvery == 0)) {
            char line[120];
            std::snprintf(line, sizeof line, "Pullback %d, error bound %.1e; click to stop",
                          p.pullbacks, p.error_estimate);
            status(line);
        }
        // False tells mate to stop; the click is polled at every progress call, including those
        // that write no status line.
        return !session.stop_requested();
    };
    MatingResult r = mate(angles.num1, angles.den1, angles.num2, angles.den2, options, progress);
    goingson_append(mating_log_text(r, angles.num1, angles.den1, angles.num2, angles.den2).c_str());
    if (status) status(std::string("Mating: ") + mating_status_name(r.status));
    return r;
}

}  // namespace

bool same_mating_angles(const MatingResult &r, const MatingAngles &angles) {
    Angle a, b;
    std::string why;
    if (!make_angle(angles.num1, angles.den1, &a, &why) ||
        !make_angle(angles.num2, angles.den2, &b, &why))
        return false;
    // A side refused before its orbit was made has no reduced angle to compare with.
    if (r.side[0].orbit.num.empty() || r.side[1].orbit.num.empty()) return false;
    // Compared in lowest terms, so 2/14 typed now matches an earlier 1/7.
    return a.num == r.side[0].angle.num && a.den == r.side[0].angle.den &&
           b.num == r.side[1].angle.num && b.den == r.side[1].angle.den;
}

MatingResult mate_command(const MatingAngles &angles, const MatingOptions &options,
                          const MatingStatusFn &status) {
    return run_mating(angles, options, status);
}

MatingResult many_pullbacks(const MatingAngles &angles, const MatingResult *previous, int count,
                            const MatingOptions &options, const MatingStatusFn &status) {
    // Only the count is taken from the previous result. The run starts again from the first
    // pullback with a higher limit: 40 done and a count of 10 give a limit of 50.
    long done = previous && same_mating_angles(*previous, angles) ? previous->pullbacks : 0;
    long total = done + (count > 0 ? count : 0);
    MatingOptions o = options;
    // Kept within 1 .. INT_MAX because the option is an int; a count of 0 with nothing done still
    // runs one pullback.
    o.max_pullbacks = static_cast<int>(total < 1 ? 1 : total > INT_MAX ? INT_MAX : total);
    return run_mating(angles, o, status);
}
