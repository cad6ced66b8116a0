#include "tools/batch_pictures.h"

#include "commands/explorer_picture.h"
#include "commands/julia.h"
#include "commands/picture_parameters.h"
#include "engine/plexa.h"
#include "explorer/explorer_record.h"
#include "graphics/canvas_state.h"
#include "graphics/display_list.h"
#include "graphics/julia_routines.h"
#include "graphics/ray_drawing.h"
#include "qtkit/picture_writer.h"

namespace {

// The colours of the program's canvases: the main canvas's four, and the
// explorer's grey levels (v and 255 - v contrasting).
std::vector<uint32_t> main_palette() {
    return {0xffffffff, 0xff000000, 0xffe60000, 0xff780000};
}

std::vector<uint32_t> explorer_palette() {
    std::vector<uint32_t> colors(256);
    for (uint32_t v = 0; v < 256; ++v) {
        const uint32_t grey = v <= 127 ? 255 - 2 * v : 2 * (255 - v);
        colors[v] = 0xff000000 | grey << 16 | grey << 8 | grey;
    }
    return colors;
}

// Puts pw back however the drawing ends.
struct CanvasSwap {
    explicit CanvasSwap(Surface *s) : saved(pw) { pw = s; }
    ~CanvasSwap() { pw = saved; }
    Surface *saved;
};

}  // namespace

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

bool write_main_picture(const BatchOptions &o, long julia_points, std::string &report,
                        nlohmann::json &json, std::string &error) {
    Surface canvas(kMainCanvasSide, kMainCanvasSide);
    DisplayList list;
    canvas.set_display_list(&list);
    CanvasSwap swap(&canvas);
    clear_proc();
    draw_plexa(sp, XCen, YCen, scale);
    json = {{"file", o.picture_file}};
    if (o.picture_julia_depth > 0) {
        julia_depth = o.picture_julia_depth;
        draw_julia_set(julia_points > 0 ? julia_points : kJuliaBatchPointLimit);
        json["julia"] = {{"depth", julia_depth},
                         {"points", julia_points_visited},
                         {"complete", julia_shown.complete}};
    }
    const FileOutcome saved = save_picture(
        o.picture_file, {&canvas, &list, main_palette(), main_canvas_page(kMainCanvasSide)},
        picture_parameters_text(PictureCanvas::kMain));
    if (!saved.ok) {
        error = "plexa-batch: --picture '" + o.picture_file + "': " + saved.reason + "\n";
        return false;
    }
    report =
        "Picture: " + std::to_string(list.size()) + " strokes written to " + o.picture_file + "\n";
    json["strokes"] = list.size();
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
    // The strokes are kept by the canvas's display list; the spool the
    // computation writes as it goes has nowhere to go.
    job.ps_path = "/dev/null";
    Surface canvas(width, width);
    DisplayList list;
    canvas.set_display_list(&list);
    const ExplorerPicture picture = explorer_picture(job, &canvas);
    std::string message = picture.message;
    const std::string blank = "written to /dev/null";
    const FileOutcome saved =
        !picture.written
            ? FileOutcome{false, message, false}
            : save_picture(o.explorer_file,
                           {&canvas, &list, explorer_palette(), explorer_canvas_page(width)},
                           picture_parameters_text(PictureCanvas::kExplorer));
    if (!saved.ok) {
        error = "plexa-batch: --explorer '" + o.explorer_file + "': " + saved.reason + "\n";
        return false;
    }
    if (message.size() >= blank.size() &&
        message.compare(message.size() - blank.size(), blank.size(), blank) == 0)
        message.replace(message.size() - blank.size(), blank.size(),
                        "written to " + o.explorer_file);
    report = message + "\n";
    json = {{"file", o.explorer_file},
            {"space", o.dynamical_space ? "dynamical" : "parameter"},
            {"iterations", o.explorer_iterations},
            {"summary", message}};
    return true;
}
