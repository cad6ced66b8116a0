/*
 * Collects the state behind the current picture into one JSON document. picture_parameters reads
 * the live globals of the plexa, the canvas, the Julia drawing and the explorer at the moment of
 * the call, so it must run before any of them change. Some keys appear only when they apply, and a
 * reader has to test for them.
 */
#include "commands/picture_parameters.h"

#include "commands/cubic_angles.h"
#include "commands/julia.h"
#include "commands/lifts.h"
#include "engine/modal_quad_routines.h"
#include "engine/plexa.h"
#include "engine/polynomial.h"
#include "engine/ray.h"
#include "explorer/explorer_record.h"
#include "graphics/canvas_state.h"
#include "graphics/julia_routines.h"

const char *const kPlexasVersion = PLEXAS_VERSION;

namespace {

nlohmann::json point(complex z) {
    return nlohmann::json::array({z.x, z.y});
}

nlohmann::json fraction(long n, long m) {
    return nlohmann::json::array({n, m});
}

// Element 0 holds the number of digits and the digits start at index 1, so {2, 0, 1} becomes [0,
// 1]. The second bound keeps a count that is too large from reading past the array.
nlohmann::json digits(const long *part) {
    nlohmann::json j = nlohmann::json::array();
    for (long k = 1; k <= part[0] && k < kDigitArraySize; ++k) j.push_back(part[k]);
    return j;
}

nlohmann::json plexa_part() {
    nlohmann::json j;
    j["critical_points"] = sp.Num_Crit_Pts;
    // Two critical points mean a cubic, whose degree is 3 whatever d holds.
    j["degree"] = sp.Num_Crit_Pts == 2 ? 3L : d;
    if (sp.Num_Crit_Pts == 2) {
        j["angles"] = nlohmann::json::array();
        for (const Fraction &f : cubic_angles_built) j["angles"].push_back(fraction(f.num, f.den));
    } else {
        j["angle"] = fraction(num, den);
        j["expansion"] = {{"leading", digits(Leading_Part)}, {"repeating", digits(Repeating_Part)}};
    }
    // Angles beyond 64 bits are not written here yet: the fractions above
    // are then the last ones that fit, and the document says so, so that no
    // session is rebuilt from them.
    if (sp.big != nullptr) j["angles_beyond_64_bits"] = true;
    return j;
}

nlohmann::json explorer_part() {
    nlohmann::json j;
    // Without an explorer picture there is no centre or radius to report, and the iteration count
    // comes from the global setting instead of the picture's own.
    if (gp == nullptr) {
        j["space"] = "parameter";
        j["iterations"] = iterations;
        return j;
    }
    const kqt_picture &p = gp->pict;
    j["space"] = p.mode == kDynamicalSpace ? "dynamical" : "parameter";
    j["center"] = point(p.center);
    j["radius"] = p.radius;
    j["iterations"] = p.iterations;
    // In parameter space c varies from point to point, so there is no single value to write.
    if (p.mode == kDynamicalSpace) j["c"] = point(p.c);
    j["computed"] = p.done != 0;
    return j;
}

}  // namespace

nlohmann::json picture_parameters(PictureCanvas canvas) {
    nlohmann::json j;
    j["program"] = "Plexas";
    j["version"] = kPlexasVersion;
    j["format"] = kSessionFormat;
    j["picture"] = canvas == PictureCanvas::kMain ? "main" : "explorer";
    j["plexa"] = plexa_part();
    // The same test as in plexa_part, so the coefficient names agree with the angles written
    // there.
    if (sp.Num_Crit_Pts == 2)
        j["coefficients"] = {{"A", point(A)}, {"B", point(B)}};
    else
        j["coefficients"] = {{"C", point(C)}};
    j["lifts"] = lifts_made;
    j["settings"] = {{"weed", wepsilon},
                     {"fill", fepsilon},
                     {"fill_radius", furad},
                     {"julia_depth", julia_depth},
                     {"show_ticks", showticks != 0},
                     {"scale", scale},
                     {"x_center", XCen},
                     {"y_center", YCen}};
    // The key is absent when no Julia set is on the canvas, so old counts are not taken for the
    // present picture.
    if (julia_on_canvas())
        j["julia"] = {{"depth", julia_shown.depth},
                      {"points", julia_shown.points},
                      {"complete", julia_shown.complete}};
    j["explorer"] = explorer_part();
    return j;
}

std::string picture_parameters_text(PictureCanvas canvas) {
    // Indent -1 puts the document on one line, and true escapes all characters beyond ASCII. The
    // replace handler substitutes invalid UTF-8, where the default would throw.
    return picture_parameters(canvas).dump(-1, ' ', true, nlohmann::json::error_handler_t::replace);
}
