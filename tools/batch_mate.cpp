/*
 * Runs one mating from parsed options and reports it as log text or as a single JSON object.
 * run_mate_batch resets the global state, calls mate_command, draws the Julia set if a file was
 * named, and only then collects the log. result_json adds keys as far as the mating got, so the
 * set of keys depends on the status. A picture that fails changes the exit status but does not
 * suppress the result.
 */
#include "tools/batch_mate.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "commands/mating_commands.h"
#include "commands/mating_julia.h"
#include "commands/mating_text.h"
#include "engine/goingson.h"
#include "explorer/explorer_state.h"
#include "tools/batch_pictures.h"

namespace {

nlohmann::json plane_json(complex z) {
    return {{"re", z.x}, {"im", z.y}};
}

nlohmann::json sphere_json(SpherePoint p) {
    // The origin of chart 2 is the point at infinity, which has no plane value, so it must be
    // caught before the conversion.
    if (p.chart == 2 && p.u.x == 0 && p.u.y == 0) return "inf";
    return plane_json(sphere_plane_value(p));
}

// JSON numbers cannot be infinite: an error bound never estimated is null.
nlohmann::json finite_json(double v) {
    return std::isfinite(v) ? nlohmann::json(v) : nlohmann::json();
}

nlohmann::json result_json(const MatingResult &r, const BatchOptions &o) {
    nlohmann::json j;
    j["status"] = mating_status_name(r.status);
    j["message"] = r.message;
    j["angles"] = {mating_angle_text(r, 0, o.mate_angle[0].num, o.mate_angle[0].den),
                   mating_angle_text(r, 1, o.mate_angle[1].num, o.mate_angle[1].den)};
    j["pullbacks"] = r.pullbacks;
    j["error_bound"] = finite_json(r.error_bound);
    if (r.status == MatingStatus::obstructed) j["rate"] = r.rate;
    // The two parameters are written together or not at all: both centres must have been found.
    if (r.centre[0].ok && r.centre[1].ok) {
        j["c1"] = plane_json(r.side[0].c);
        j["c2"] = plane_json(r.side[1].c);
    }
    // Without a map the object ends here, with the status and message telling why.
    if (!mating_has_map(r)) return j;
    j["a"] = plane_json(r.map.a);
    j["b"] = plane_json(r.map.b);
    j["c"] = plane_json(r.map.c);
    j["d"] = plane_json(r.map.d);
    j["v1"] = sphere_json(r.v1);
    j["v2"] = sphere_json(r.v2);
    // A stopped mating still has a map to show, but its relations, identifications and residual
    // are left out.
    if (r.status == MatingStatus::stopped) return j;
    j["relations"] = {relation_text(r.combinatorics.relation[0]),
                      relation_text(r.combinatorics.relation[1])};
    // Starting from an explicit array makes an empty list come out as [], where a default JSON
    // value would be null.
    nlohmann::json groups = nlohmann::json::array();
    for (const auto &group : r.combinatorics.identified) {
        nlohmann::json names = nlohmann::json::array();
        for (const MarkedName &n : group) names.push_back(marked_name(r, n));
        groups.push_back(names);
    }
    j["identifications"] = groups;
    j["residual"] = r.residual;
    j["polish_verified"] = r.polish_verified;
    return j;
}

bool write_julia(const MatingResult &r, const BatchOptions &o, std::string &report,
                 nlohmann::json &json, std::string &err) {
    // The map is what gets drawn, so its absence is an error here even though the mating itself
    // ran.
    if (!mating_has_map(r)) {
        err = "plexa-batch: --julia '" + o.julia_file + "': the mating gives no map to draw\n";
        return false;
    }
    const JuliaPicture picture = mating_julia_picture(r.map, o.julia_file, o.julia_depth);
    if (!report_julia_picture(picture, o, report, json, err)) return false;
    // The line break sets the picture's report apart from the log text that run_mate_batch puts
    // before it.
    report = "\n" + report;
    return true;
}

}  // namespace

int run_mate_batch(const BatchOptions &o, std::string &out, std::string &err) {
    // The reset comes first, so that the mating does not start from what an earlier run in the
    // same process left in the globals.
    explorer_reset_globals();
    MatingOptions options;
    options.tolerance = o.mate_until;
    options.max_pullbacks = static_cast<int>(o.mate_max_pullbacks);
    const MatingAngles angles = {o.mate_angle[0].num, o.mate_angle[0].den, o.mate_angle[1].num,
                                 o.mate_angle[1].den};
    const MatingResult r = mate_command(angles, options);
    // Only a converged or Lattes result counts as success. A stopped mating may have a map and
    // still gives 1.
    int status = r.status == MatingStatus::converged || r.status == MatingStatus::lattes ? 0 : 1;
    std::string report;
    nlohmann::json julia;
    // write_julia runs only when a file was named. If it fails, the output below is still written
    // and err holds the reason.
    if (!o.julia_file.empty() && !write_julia(r, o, report, julia, err)) status = 1;
    if (!o.json) {
        out = goingson_memory() + "\n" + report;
        return status;
    }
    nlohmann::json j = result_json(r, o);
    if (!julia.is_null()) j["julia"] = julia;
    // The log is read last, after the mating and the drawing have had their chance to add lines.
    j["log"] = goingson_memory();
    // The replace handler puts a substitute character for bytes that are not valid UTF-8, where
    // the default handler would throw. A file name or a message may hold such bytes.
    out = j.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
    return status;
}
