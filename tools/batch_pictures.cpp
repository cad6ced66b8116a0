#include "tools/batch_pictures.h"

#include "engine/goingson.h"
#include "engine/plexa.h"
#include "explorer/explorer_batch.h"
#include "graphics/canvas_state.h"
#include "graphics/julia_routines.h"
#include "graphics/main_spool.h"
#include "graphics/ray_drawing.h"

namespace {

// The mapping the program draws with once a command has taken the Set
// Parameters window's start values.
constexpr int kPictureScale = 200;
constexpr int kPictureXCen = 350;
constexpr int kPictureYCen = 400;

}  // namespace

bool write_julia_picture(const BatchOptions &o, std::string &report, nlohmann::json &json,
                         std::string &error) {
    scale = kPictureScale;
    XCen = kPictureXCen;
    YCen = kPictureYCen;
    julia_depth = o.julia_depth;
    std::string reason;
    if (!ps_spool_start(o.julia_file.c_str(), &reason)) {
        error = "plexa-batch: --julia '" + o.julia_file + "': " + reason + "\n";
        return false;
    }
    draw_plexa(sp, XCen, YCen, scale);
    bool complete = julia_draw_current();
    if (!ps_spool_stop(&reason)) {
        error = "plexa-batch: --julia '" + o.julia_file + "': " + reason + "\n";
        return false;
    }
    report = "Julia set: " + std::to_string(julia_points_visited) + " points" +
             (complete ? "" : " (stopped at the point limit)") + " written to " + o.julia_file +
             "\n";
    json = {{"file", o.julia_file},
            {"depth", o.julia_depth},
            {"points", julia_points_visited},
            {"complete", complete}};
    return true;
}

bool write_explorer_picture(const BatchOptions &o, std::string &report, nlohmann::json &json,
                            std::string &error) {
    ExplorerBatchJob job;
    job.mode = o.dynamical_space ? kDynamicalSpace : kParameterSpace;
    job.iterations = static_cast<int>(o.explorer_iterations);
    job.has_view = o.explorer_view;
    job.center = {o.center_x, o.center_y};
    job.radius = o.radius;
    job.ps_path = o.explorer_file;
    std::string message;
    if (!explorer_batch(job, nullptr, &message)) {
        error = "plexa-batch: --explorer '" + o.explorer_file + "': " + message + "\n";
        return false;
    }
    report = message + "\n";
    json = {{"file", o.explorer_file},
            {"space", o.dynamical_space ? "dynamical" : "parameter"},
            {"iterations", o.explorer_iterations},
            {"summary", message}};
    return true;
}
