#include "tools/batch_run.h"

#include "tools/batch_converge.h"
#include "tools/batch_digits.h"
#include "tools/batch_mate.h"
#include "tools/batch_pictures.h"
#include "tools/batch_session.h"

#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <functional>
#include <memory>
#include <new>
#include <vector>

#include <nlohmann/json.hpp>

#include "commands/commands_state.h"
#include "commands/cubic_angles.h"
#include "commands/expansion.h"
#include "commands/extra_plexa.h"
#include "commands/lifts.h"
#include "commands/parameters.h"
#include "commands/unicritical_angle.h"
#include "engine/goingson.h"
#include "engine/modal_quad_routines.h"
#include "engine/plexa.h"
#include "engine/polynomial.h"
#include "engine/ray.h"
#include "engine/shown_text.h"
#include "explorer/explorer_record.h"
#include "explorer/explorer_state.h"
#include "tools/batch_progress.h"
#include "tools/batch_streams.h"

namespace {

// Memory put aside at the start of a run and given back when an allocation
// fails, so that the results so far can still be written.
constexpr std::size_t kOutputReserve = 16u << 20;

// Everything a run has found so far, kept outside the steps that find it so
// that a failure part way still has them to show.
struct Results {
    nlohmann::json angles;
    bool lifted = false;
    BatchLifting lifting;  // the lifts made (none for a session: opening made them)
    nlohmann::json ray;
    std::string pictures;  // the text output's lines about the files
    nlohmann::json julia, explorer, picture;
    std::string error;  // "OUT OF MEMORY" when memory ran out
    long degree = 2;    // the degree the results are of
    Session session;    // --session: the file's state, and how opening it went
    SessionOutcome opened;
    std::string digits_text;  // --digits: the refined coefficients
    nlohmann::json digits;
};

// The expansion's digit characters as digit arrays (element 0 the count);
// a digit is its byte's value above '0', read as unsigned.
void expansion_digits(const std::string &text, long *digits) {
    digits[0] = static_cast<long>(text.size());
    for (size_t k = 0; k < text.size(); ++k)
        digits[k + 1] = static_cast<long>(static_cast<unsigned char>(text[k])) - '0';
}

std::string fraction_text(Fraction f) {
    return std::to_string(f.num) + "/" + std::to_string(f.den);
}

nlohmann::json complex_json(complex z) {
    return {{"re", z.x}, {"im", z.y}};
}

// The JSON text of j.  Strings the user gave (file names) may hold bytes
// that are not UTF-8; they are shown as U+FFFD rather than stopping the run.
std::string json_text(const nlohmann::json &j) {
    return j.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
}

std::string final_text() {
    char line[200];
    std::string s = "\n\nFinal coefficients:\n";
    auto add = [&](const char *name, complex z) {
        std::snprintf(line, sizeof line, "%s = %.17g %c i %.17g\n", name, z.x, z.y < 0 ? '-' : '+',
                      std::fabs(z.y));
        s += line;
    };
    if (sp.Num_Crit_Pts == 1) {
        add("C", C);
    } else {
        add("A", A);
        add("B", B);
    }
    return s;
}

std::string results_json(const BatchOptions &o, const Results &r) {
    nlohmann::json j;
    j["angles"] = r.angles;
    j["degree"] = r.degree;
    if (sp.Num_Crit_Pts == 1) {
        j["C"] = complex_json(C);
    } else {
        j["A"] = complex_json(A);
        j["B"] = complex_json(B);
    }
    if (o.mode == BatchMode::Session) {
        j["lifts"] = o.lifts;
        j["changes"] = nlohmann::json::array();
    } else {
        add_lifting_json(j, r.lifting, sp.Num_Crit_Pts == 2);
    }
    if (!r.lifting.stopped.empty()) j["lifts_stopped"] = r.lifting.stopped;
    if (o.ray && !r.ray.is_null()) j["ray"] = r.ray;
    if (!r.julia.is_null()) j["julia"] = r.julia;
    if (!r.explorer.is_null()) j["explorer"] = r.explorer;
    if (!r.picture.is_null()) j["picture"] = r.picture;
    if (o.mode == BatchMode::Session)
        j["session"] = {{"agrees", r.opened.agrees}, {"message", r.opened.message}};
    if (!r.error.empty()) j["error"] = r.error;
    if (!r.digits.is_null()) j["refined"] = r.digits;
    j["log"] = goingson_memory();
    return json_text(j);
}

std::string results_text(const BatchOptions &o, const Results &r) {
    if (o.json) return results_json(o, r);
    return goingson_memory() + final_text() + r.digits_text + r.pictures;
}

// Builds the plexa; 0 when it has legs, else the exit status with `out` or
// `err` written.
int build(const BatchOptions &o, Results &r, std::string &out, std::string &err) {
    bool legs = false;
    if (o.mode == BatchMode::Cubic) {
        legs = set_cubic_angles(o.cubic);
        for (const Fraction &f : o.cubic) r.angles.push_back(fraction_text(f));
    } else if (needs_long_angle(o)) {
        if (const int status = build_long_angle(o, r.angles, &legs, err)) return status;
    } else {
        ExpansionResult taken;
        if (o.mode == BatchMode::Expansion) {
            long leading[kDigitArraySize], repeating[kDigitArraySize];
            expansion_digits(o.leading, leading);
            expansion_digits(o.repeating, repeating);
            taken = take_expansion(leading, repeating, o.degree);
        } else {
            taken.outcome = take_unicritical_angle(o.angle.num, o.angle.den, o.degree);
            taken.angle = {num, den};
        }
        const std::string expansion = "plexa-batch: --expansion '" + shown_text(o.leading) + "' '" +
                                      shown_text(o.repeating) + "': ";
        if (taken.outcome == AngleOutcome::kNoFraction ||
            taken.outcome == AngleOutcome::kNoExpansion) {
            err = expansion +
                  "no fraction with an expansion of at most 99 digits and a 64-bit "
                  "denominator\n";
            return 2;
        }
        if (taken.outcome == AngleOutcome::kTooLarge) {
            err = expansion + "its denominator " + std::to_string(taken.angle.den) +
                  " is too large for exact orbits in degree " + std::to_string(o.degree) + "\n";
            return 2;
        }
        legs = build_unicritical_plexa();
        r.angles.push_back(fraction_text({num, den}));
    }
    if (legs) return 0;
    out = o.json ? json_text({{"error", "ORBIT TOO LONG"}, {"log", goingson_memory()}})
                 : goingson_memory() + "\n";
    return 1;
}

// Lifts the extra plexa of --ray; 1 when its orbit did not close.
int lift_ray(const BatchOptions &o, Results &r) {
    const Fraction angle = set_extra_plexa(o.ray_angle.num, o.ray_angle.den);
    complex end = {NAN, NAN};
    long ray_lifts_done = 0;
    for (long k = 0; k < o.ray_lifts && sp1.length[0] > 1; ++k) {
        const RayEnd lifted = lift_extra_plexa(angle);
        if (!lifted.landed) break;
        ++ray_lifts_done;
        end = lifted.end;
    }
    r.ray = {{"angle", fraction_text(angle)}, {"lifts", ray_lifts_done}};
    if (std::isfinite(end.x) && std::isfinite(end.y)) r.ray["end"] = complex_json(end);
    // An extra plexa whose orbit did not close has no legs: the ray asked
    // for was not traced, which the exit status must not hide.
    if (sp1.length[0] != 0) return 0;
    r.ray["error"] = "ORBIT TOO LONG";
    return 1;
}

using PictureWriter =
    std::function<bool(const BatchOptions &, std::string &, nlohmann::json &, std::string &)>;

// Writes one picture asked for by `option` into `file`; a failure is told on
// `err` and in its JSON.  1 when it failed.
int write_picture(const BatchOptions &o, const char *option, const std::string &file,
                  PictureWriter writer, nlohmann::json &json, Results &r, std::string &err) {
    if (file.empty()) return 0;
    std::string report, error;
    if (writer(o, report, json, error)) {
        r.pictures += report;
        return 0;
    }
    json = {{"file", file}, {"error", error}};
    err += std::string("plexa-batch: ") + option + " '" + shown_text(file) + "': " + error + "\n";
    return 1;
}

// Writes the pictures asked for; a failed one does not stop the other.  1
// when any failed.
int write_pictures(const BatchOptions &o, Results &r, std::string &err) {
    const int julia =
        write_picture(o, "--julia", o.julia_file, write_julia_picture, r.julia, r, err);
    int picture = 0;
    if (!o.picture_file.empty()) {
        if (o.mode != BatchMode::Session) use_picture_mapping();
        // A session's Julia drawing that was stopped short is drawn to the
        // same number of points.
        const long points =
            r.session.julia && !r.session.julia_complete ? r.session.julia_points : 0;
        picture = write_picture(
            o, "--picture", o.picture_file,
            [points](const BatchOptions &opts, std::string &report, nlohmann::json &json,
                     std::string &error) {
                return write_main_picture(opts, points, report, json, error);
            },
            r.picture, r, err);
    }
    const int explorer =
        write_picture(o, "--explorer", o.explorer_file, write_explorer_picture, r.explorer, r, err);
    return julia | picture | explorer;
}

// --session: opens the file and takes its settings as the run's (its lifts
// are made by opening it); 0, or the exit status with `err` written.
int open_session(BatchOptions &o, Results &r, std::string &out, std::string &err) {
    if (!open_batch_session(o, r.session, r.opened, err)) return 2;
    const Session &session = r.session;
    o.lifts = session.lifts;
    if (session.julia && o.picture_julia_depth <= 0) o.picture_julia_depth = session.julia_depth;
    o.dynamical_space = session.space == kDynamicalSpace;
    o.explorer_iterations = session.iterations;
    o.explorer_view = session.has_view;
    o.center_x = session.center.x;
    o.center_y = session.center.y;
    o.radius = session.radius;
    if (session.critical_points == 1) {
        r.angles.push_back(fraction_text(session.angle));
    } else {
        for (const Fraction &f : session.angles) r.angles.push_back(fraction_text(f));
    }
    r.degree = sp.Num_Crit_Pts == 2 ? 3 : session.degree;
    if (r.opened.built) return 0;
    out = o.json ? json_text({{"error", "ORBIT TOO LONG"}, {"log", goingson_memory()}})
                 : goingson_memory() + "\n";
    return 1;
}

int run_steps(const BatchOptions &options, Results &r, std::string &out, std::string &err) {
    if (options.mate) return run_mate_batch(options, out, err);
    explorer_reset_globals();
    commands_reset_globals();
    if (options.mode == BatchMode::ShowParameters) return show_parameters(options, out, err);
    BatchOptions o = options;
    use_distances(o.weed, o.fill, o.fill_radius);
    if (o.mode == BatchMode::Session) {
        if (const int status = open_session(o, r, out, err)) return status;
        r.lifted = true;
    } else {
        r.degree = o.mode == BatchMode::Cubic ? 3 : o.degree;
        orbit_leg_limit = o.orbit_limit;
        if (const int status = build(o, r, out, err)) return status;
        r.lifted = true;
        BatchProgress progress(o.progress || ::isatty(STDERR_FILENO));
        r.lifting = batch_lifting(o, progress.lift_progress());
        progress.finish();
        err += lifting_notice(r.lifting);
        r.digits = refine_to_digits(o, &r.digits_text);
    }
    int status = r.lifting.chords_cross ? 1 : 0;
    if (o.ray && lift_ray(o, r) != 0) status = 1;
    if (write_pictures(o, r, err) != 0) status = 1;
    out = results_text(o, r);
    return status;
}

}  // namespace

int run_batch_to(const BatchOptions &o, std::string &out, std::string &err) {
    std::unique_ptr<char[]> reserve(new (std::nothrow) char[kOutputReserve]);
    Results r;
    try {
        return run_steps(o, r, out, err);
    } catch (const std::bad_alloc &) {
        reserve.reset();
    }
    // Memory ran out: the results so far, with the failure, and status 1.
    try {
        out.clear();
        out.shrink_to_fit();
        // The engine may have said so already, when a leg could not be made.
        const std::string said = "OUT OF MEMORY\n***\n";
        const std::string &log = goingson_memory();
        if (log.size() < said.size() ||
            log.compare(log.size() - said.size(), said.size(), said) != 0)
            report_out_of_memory();
        r.error = "OUT OF MEMORY";
        if (r.lifted) {
            out = results_text(o, r);
        } else {
            out = o.json ? json_text({{"error", r.error}, {"log", goingson_memory()}})
                         : goingson_memory() + "\n";
        }
        err += "plexa-batch: OUT OF MEMORY\n";
    } catch (const std::bad_alloc &) {
        out.clear();
        out.shrink_to_fit();
        err.clear();
        err.shrink_to_fit();
    }
    return 1;
}

int run_batch(const BatchOptions &options) {
    std::string out, err;
    const int status = run_batch_to(options, out, err);
    return finish_batch_output(out, err, status);
}
