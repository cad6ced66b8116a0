#include "tools/batch_pictures.h"

#include "commands/explorer_picture.h"
#include "commands/julia.h"

bool write_julia_picture(const BatchOptions &o, std::string &report, nlohmann::json &json,
                         std::string &error) {
    const JuliaPicture picture = julia_picture(o.julia_file, o.julia_depth);
    if (!picture.written) {
        error = "plexa-batch: --julia '" + o.julia_file + "': " + picture.reason + "\n";
        return false;
    }
    report = "Julia set: " + std::to_string(picture.points) + " points" +
             (picture.complete ? "" : " (stopped at the point limit)") + " written to " +
             o.julia_file + "\n";
    json = {{"file", o.julia_file},
            {"depth", o.julia_depth},
            {"points", picture.points},
            {"pixels", picture.pixels},
            {"complete", picture.complete}};
    return true;
}

bool write_explorer_picture(const BatchOptions &o, std::string &report, nlohmann::json &json,
                            std::string &error) {
    ExplorerBatchJob job;
    job.mode = o.dynamical_space ? kDynamicalSpace : kParameterSpace;
    job.slice = o.slice_a ? kSliceA : kSliceB;
    job.iterations = static_cast<int>(o.explorer_iterations);
    job.has_view = o.explorer_view;
    job.center = {o.center_x, o.center_y};
    job.radius = o.radius;
    job.ps_path = o.explorer_file;
    const ExplorerPicture picture = explorer_picture(job);
    const std::string &message = picture.message;
    if (!picture.written) {
        error = "plexa-batch: --explorer '" + o.explorer_file + "': " + message + "\n";
        return false;
    }
    report = message + "\n";
    json = {{"file", o.explorer_file},
            {"space", o.dynamical_space            ? "dynamical"
                      : o.mode != BatchMode::Cubic ? "parameter"
                      : o.slice_a                  ? "parameter-a"
                                                   : "parameter-b"},
            {"iterations", o.explorer_iterations},
            {"summary", message}};
    return true;
}
