/*
 * Turns JSON text into a checked Session, a Session into program state, and the current state back
 * into JSON text. The small readers each fetch one field, check its type and range and throw a
 * Refusal; read_document runs them in order and parse_session turns what they throw into an error
 * text. apply_session then sets the globals, rebuilds and lifts the plexa, and compares the
 * coefficients. It repeats none of the range checks, so it relies on a Session that parse_session
 * has accepted.
 */
#include "commands/session.h"

#include <cmath>
#include <cstdio>

#include <nlohmann/json.hpp>

#include "commands/cubic_angles.h"
#include "commands/lf_text.h"
#include "commands/lifts.h"
#include "commands/parameters.h"
#include "commands/picture_parameters.h"
#include "commands/unicritical_angle.h"
#include "engine/goingson.h"
#include "engine/limits.h"
#include "engine/plexa.h"
#include "engine/polynomial.h"
#include "explorer/explorer_commands.h"
#include "explorer/explorer_record.h"
#include "graphics/canvas_state.h"
#include "graphics/julia_routines.h"

using nlohmann::json;

namespace {

// A refusal: the field it names and why.
struct Refusal {
    // Thrown by the readers and caught in parse_session, where this text becomes the error
    // message.
    std::string text;
};

// The result refers into j, so it is valid only while the document lives. The where prefix, such
// as "plexa.", makes the message name the full path of the field.
const json &member(const json &j, const char *key, const std::string &where) {
    if (!j.is_object() || !j.contains(key)) throw Refusal{where + key + " is missing"};
    return j.at(key);
}

double real(const json &j, const char *key, const std::string &where, double lo, double hi) {
    const json &v = member(j, key, where);
    if (!v.is_number()) throw Refusal{where + key + " must be a number"};
    const double x = v.get<double>();
    // A NaN would pass both comparisons, since each is false for it, so isfinite has to be asked
    // as well.
    if (!std::isfinite(x) || x < lo || x > hi)
        throw Refusal{where + key + " must be a finite number from " + lf_format(lo) + " to " +
                      lf_format(hi)};
    return x;
}

long whole(const json &j, const char *key, const std::string &where, long lo, long hi) {
    const json &v = member(j, key, where);
    if (!v.is_number_integer()) throw Refusal{where + key + " must be a whole number"};
    // The JSON library keeps non-negative integers as unsigned, and a value above the range of
    // long would wrap in get<long>: 18446744073709551615 would read as -1. The comparison is
    // therefore made unsigned first. It needs hi to be at least 0, because a negative hi would
    // become a huge bound in the cast.
    const bool beyond_long =
        v.is_number_unsigned() && v.get<unsigned long>() > static_cast<unsigned long>(hi);
    if (beyond_long || v.get<long>() < lo || v.get<long>() > hi)
        throw Refusal{where + key + " must lie from " + std::to_string(lo) + " to " +
                      std::to_string(hi)};
    return v.get<long>();
}

bool flag(const json &j, const char *key, const std::string &where) {
    const json &v = member(j, key, where);
    if (!v.is_boolean()) throw Refusal{where + key + " must be true or false"};
    return v.get<bool>();
}

complex point(const json &j, const char *key, const std::string &where, double extent) {
    const json &v = member(j, key, where);
    if (!v.is_array() || v.size() != 2 || !v[0].is_number() || !v[1].is_number())
        throw Refusal{where + key + " must be a pair of numbers [x, y]"};
    const complex z = {v[0].get<double>(), v[1].get<double>()};
    // The extent bounds each coordinate by itself, not the modulus: with extent 4 the point [4, 4]
    // passes.
    if (!std::isfinite(z.x) || !std::isfinite(z.y) || std::fabs(z.x) > extent ||
        std::fabs(z.y) > extent)
        throw Refusal{where + key + " must hold finite numbers within " + lf_format(extent)};
    return z;
}

Fraction fraction(const json &v, const std::string &what) {
    if (!v.is_array() || v.size() != 2 || !v[0].is_number_integer() || !v[1].is_number_integer())
        throw Refusal{what + " must be a pair of whole numbers [numerator, denominator]"};
    // The two entries are wrapped in an object so that whole() can apply its range check and
    // wording to them. The denominator starts at 1, so no zero denominator gets past this point.
    const json pair = json::object({{"n", v[0]}, {"d", v[1]}});
    Fraction f;
    f.num = whole(pair, "n", what + " numerator ", 0, kMaxAngleTerm * 1000);
    f.den = whole(pair, "d", what + " denominator ", 1, kMaxAngleTerm * 1000);
    return f;
}

void read_plexa(const json &p, Session &s) {
    s.critical_points = static_cast<int>(whole(p, "critical_points", "plexa.", 1, 2));
    if (s.critical_points == 2) {
        // Both bounds are 3, so a document with two critical points is accepted in degree 3 only.
        s.degree = whole(p, "degree", "plexa.", 3, 3);
        const json &a = member(p, "angles", "plexa.");
        if (!a.is_array() || a.size() != 4) throw Refusal{"plexa.angles must hold four angles"};
        for (int k = 0; k < 4; ++k)
            s.angles[k] = fraction(a[k], "plexa.angles[" + std::to_string(k) + "]");
        CommonAngles common;
        // Only the success of the two calls matters here; the common denominators are thrown away.
        // The builder takes one denominator for each pair of angles, so a pair that cannot share
        // one could not be built later.
        if (!on_common_denominator(s.angles[0], s.angles[1], &common) ||
            !on_common_denominator(s.angles[2], s.angles[3], &common))
            throw Refusal{"plexa.angles are too large for exact arithmetic"};
        return;
    }
    s.degree = whole(p, "degree", "plexa.", kMinDegree, kMaxDegree);
    s.angle = fraction(member(p, "angle", "plexa."), "plexa.angle");
    // The test uses the terms as stored, before reduction. With num at least 0 and den at least 1,
    // taking the angle modulo 1 and in lowest terms can only shrink them, so an angle that passes
    // here also passes when apply_session takes it.
    if (!unicritical_angle_fits(s.angle.num, s.angle.den, s.degree))
        throw Refusal{"plexa.angle is too large for exact arithmetic in this degree"};
}

void read_settings(const json &t, Session &s) {
    const std::string w = "settings.";
    s.weed = real(t, "weed", w, -1e6, 1e6);
    s.fill = real(t, "fill", w, -1e6, 1e6);
    s.fill_radius = real(t, "fill_radius", w, -1e6, 1e6);
    s.julia_depth = real(t, "julia_depth", w, kMinJuliaDepth, kMaxJuliaDepth);
    s.show_ticks = flag(t, "show_ticks", w);
    s.scale = static_cast<int>(whole(t, "scale", w, kMinScale, kMaxScale));
    s.x_center = static_cast<int>(whole(t, "x_center", w, 0, kMaxCenterPixel));
    s.y_center = static_cast<int>(whole(t, "y_center", w, 0, kMaxCenterPixel));
}

void read_explorer(const json &e, Session &s) {
    const std::string w = "explorer.";
    const json &space = member(e, "space", w);
    if (!space.is_string() || (space != "parameter" && space != "dynamical"))
        throw Refusal{"explorer.space must be \"parameter\" or \"dynamical\""};
    s.space = space == "dynamical" ? kDynamicalSpace : kParameterSpace;
    s.iterations = static_cast<int>(whole(e, "iterations", w, kMinIterations, kMaxIterations));
    // Either key alone announces a view, and then both are required: a center without a radius is
    // refused as missing, not filled in with a default.
    s.has_view = e.contains("center") || e.contains("radius");
    if (s.has_view) {
        s.center = point(e, "center", w, kMaxViewExtent);
        s.radius = real(e, "radius", w, 0.0, kMaxViewExtent);
        // The lower bound in real() is inclusive, so a radius of exactly 0 has to be refused
        // separately.
        if (!(s.radius > 0)) throw Refusal{"explorer.radius must be above 0"};
    }
    // An absent c leaves the default of 0, which is then the parameter used for dynamical space.
    if (e.contains("c")) s.space_c = point(e, "c", w, kMaxViewExtent);
    s.explorer_computed = e.contains("computed") && flag(e, "computed", w);
}

void read_document(const json &j, Session &s) {
    if (!j.is_object()) throw Refusal{"it is not a JSON object"};
    const json &program = member(j, "program", "");
    if (program != "Plexas") throw Refusal{"it is not a Plexas session (program)"};
    const json &format = member(j, "format", "");
    // The type is tested before get<long>, so a format such as "1" in quotes ends in this refusal
    // and not in a library exception.
    if (!format.is_number_integer() || format.get<long>() != kSessionFormat)
        throw Refusal{"its format " + format.dump() + " is not format " +
                      std::to_string(kSessionFormat) + ", the one Plexas " + kPlexasVersion +
                      " reads"};
    const json &plexa_doc = member(j, "plexa", "");
    // Asked before read_plexa so that the user gets this reason, not a complaint about whichever
    // field read_plexa would stop at.
    if (plexa_doc.is_object() && plexa_doc.contains("angles_beyond_64_bits"))
        throw Refusal{"its plexa's angles go beyond 64 bits, which sessions cannot rebuild yet"};
    read_plexa(plexa_doc, s);
    const json &c = member(j, "coefficients", "");
    // The choice of keys depends on critical_points, so read_plexa must already have run.
    if (s.critical_points == 2) {
        s.a = point(c, "A", "coefficients.", 1e300);
        s.b = point(c, "B", "coefficients.", 1e300);
    } else {
        s.c = point(c, "C", "coefficients.", 1e300);
    }
    s.lifts = whole(j, "lifts", "", 0, kMaxLiftCount);
    read_settings(member(j, "settings", ""), s);
    // The julia and picture parts are optional, and without them the Session defaults stand. Once
    // julia is present, both of its fields are required.
    if (j.contains("julia")) {
        const json &u = j.at("julia");
        s.julia = true;
        s.julia_points = whole(u, "points", "julia.", 0, kJuliaBatchPointLimit);
        s.julia_complete = flag(u, "complete", "julia.");
    }
    if (j.contains("picture")) {
        const json &p = j.at("picture");
        if (p != "main" && p != "explorer")
            throw Refusal{"picture must be \"main\" or \"explorer\""};
        s.explorer_picture = p == "explorer";
    }
    read_explorer(member(j, "explorer", ""), s);
}

// For the cubic the distances in A and B are combined as the sides of a right triangle: 3e-10 in A
// and 4e-10 in B give 5e-10.
double coefficient_difference(const Session &s) {
    if (s.critical_points == 1) return c_abs(c_sub(C, s.c));
    return std::hypot(c_abs(c_sub(A, s.a)), c_abs(c_sub(B, s.b)));
}

double coefficient_size(const Session &s) {
    if (s.critical_points == 1) return c_abs(s.c);
    return std::hypot(c_abs(s.a), c_abs(s.b));
}

}  // namespace

bool parse_session(const std::string &text, Session &session, std::string &error) {
    // The last argument turns off parse exceptions, so broken text comes back as a discarded
    // value.
    const json j = json::parse(text, nullptr, false);
    if (j.is_discarded()) {
        error = "it is not complete JSON";
        return false;
    }
    // The document is read into a local Session and copied out only after the last check, so a
    // refusal halfway leaves the caller's session untouched.
    Session s;
    try {
        read_document(j, s);
    } catch (const Refusal &r) {
        error = r.text;
        return false;
    } catch (const json::exception &e) {
        error = e.what();
        return false;
    }
    session = s;
    return true;
}

SessionOutcome apply_session(const Session &s) {
    SessionOutcome r;
    // The settings go in before the plexa is built and lifted, so that both steps run with the
    // stored values and not with those of the previous state.
    use_distances(s.weed, s.fill, s.fill_radius);
    julia_depth = s.julia_depth;
    showticks = s.show_ticks ? 1 : 0;
    scale = s.scale;
    XCen = s.x_center;
    YCen = s.y_center;
    if (s.critical_points == 2) {
        r.built = set_cubic_angles(s.angles);
    } else {
        // Only kTooLarge stops the build. After kNoExpansion the globals num, den and d already
        // hold the angle, and the build needs nothing else; just the digit arrays are empty.
        r.built = take_repeating_expansion(s.angle.num, s.angle.den, s.degree) !=
                      AngleOutcome::kTooLarge &&
                  build_unicritical_plexa();
    }
    if (gp == nullptr) gp = create_gstruct();
    // This follows the build because parameter space is handed C, which a successful unicritical
    // build has just read off the new plexa.
    select_space(s.space, s.iterations, s.space == kDynamicalSpace ? s.space_c : C);
    // The stored view is written after select_space so that it has the last word on center and
    // radius.
    if (s.has_view) {
        gp->pict.center = s.center;
        gp->pict.radius = s.radius;
    }
    // By now the settings, the angle and the explorer record have been replaced; only the lifts
    // and the comparison are skipped, and agrees stays false.
    if (!r.built) {
        r.message = "Session: the plexa could not be built (ORBIT TOO LONG).";
        goingson_printf("\n%s", r.message.c_str());
        return r;
    }
    if (s.lifts > 0) many_lifts(s.lifts);
    r.difference = coefficient_difference(s);
    // The tolerance is relative for large coefficients and absolute for small ones: size 5 allows
    // 5e-9, while size 0 still allows 1e-9 instead of demanding equality. A NaN difference
    // compares false and so counts as disagreement.
    r.agrees = r.difference <= 1e-9 * std::fmax(1.0, coefficient_size(s));
    char line[200];
    if (r.agrees)
        std::snprintf(line, sizeof line,
                      "Session: %ld lifts; the coefficients agree with the file.", s.lifts);
    else
        std::snprintf(line, sizeof line,
                      "Session: %ld lifts; the coefficients differ from the file's by %.3g.",
                      s.lifts, r.difference);
    r.message = line;
    goingson_printf("\n%s", line);
    return r;
}

FileOutcome save_session(const std::string &path) {
    // Refused before the file is opened, so nothing is written for a plexa that parse_session
    // would turn down.
    if (sp.big != nullptr)
        return {false, "the plexa's angles go beyond 64 bits, which sessions do not keep yet",
                false};
    AtomicFile file;
    FileOutcome outcome;
    if (!file.open(path, outcome)) return outcome;
    // The third argument escapes non-ASCII characters, and the replace handler substitutes invalid
    // UTF-8, where the default handler would throw.
    const std::string text =
        picture_parameters(PictureCanvas::kMain).dump(2, ' ', true, json::error_handler_t::replace);
    std::fputs(text.c_str(), file.stream());
    std::fputs("\n", file.stream());
    return file.commit();
}
