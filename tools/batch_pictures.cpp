/*
 * Turns each picture request into a report line and a JSON object, or into one error string. On
 * failure the report and JSON stay untouched, and write_picture in batch_run.cpp builds the
 * failure's JSON itself. The Julia picture is drawn first and its outcome passed to a separate
 * reporting step, while the explorer's job is filled, run and reported in one function.
 */
#include "tools/batch_pictures.h"

#include "commands/explorer_picture.h"
#include "commands/julia.h"
#include "engine/shown_text.h"

bool write_julia_picture(const BatchOptions &o, std::string &report, nlohmann::json &json,
                         std::string &error) {
    return report_julia_picture(julia_picture(o.julia_file, o.julia_depth), o, report, json, error);
}

bool report_julia_picture(const JuliaPicture &picture, const BatchOptions &o, std::string &report,
                          nlohmann::json &json, std::string &error) {
    if (!picture.written) {
        error = picture.reason;
        return false;
    }
    // The path is passed through shown_text here but goes raw into the JSON, where json_text
    // replaces bytes that are not UTF-8.
    report = "Julia set: " + std::to_string(picture.points) + " points" +
             (picture.complete ? "" : " (stopped at the point limit)") + " written to " +
             shown_text(o.julia_file) + "\n";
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
    job.iterations = static_cast<int>(o.explorer_iterations);
    job.has_view = o.explorer_view;
    job.center = {o.center_x, o.center_y};
    job.radius = o.radius;
    job.ps_path = o.explorer_file;
    const ExplorerPicture picture = explorer_picture(job);
    // The same message is the reason on failure and the summary on success.
    const std::string &message = picture.message;
    if (!picture.written) {
        error = message;
        return false;
    }
    report = message + "\n";
    // Both parameter slices are reported as plain "parameter".
    json = {{"file", o.explorer_file},
            {"space", o.dynamical_space ? "dynamical" : "parameter"},
            {"iterations", o.explorer_iterations},
            {"summary", message}};
    return true;
}
