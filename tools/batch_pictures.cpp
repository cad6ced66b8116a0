#include "tools/batch_pictures.h"

#include "commands/explorer_picture.h"
#include "commands/julia.h"
#include "commands/picture_parameters.h"
#include "engine/plexa.h"
#include "engine/shown_text.h"
#include "explorer/explorer_record.h"
#include "graphics/canvas_state.h"
#include "graphics/display_list.h"
#include "graphics/display_list_ps.h"
#include "graphics/julia_routines.h"
#include "graphics/picture_format.h"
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

// A picture in the format of its name's extension; a name with no
// extension at all (a device such as /dev/stdout, a bare name) gets the
// PostScript plexa-batch has always written, one with another extension is
// refused with the list of those known.
FileOutcome save_batch_picture(const std::string &path, const PictureSource &source,
                               const std::string &parameters) {
    const std::size_t slash = path.rfind('/');
    const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    if (picture_format_of(path) != PictureFormat::kUnknown || name.find('.') != std::string::npos)
        return save_picture(path, source, parameters);
    return write_display_list_ps(path, *source.list, source.page, parameters);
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
    return report_julia_picture(julia_picture(o.julia_file, o.julia_depth), o, report, json, error);
}

bool report_julia_picture(const JuliaPicture &picture, const BatchOptions &o, std::string &report,
                          nlohmann::json &json, std::string &error) {
    if (!picture.written) {
        error = picture.reason;
        return false;
    }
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
    const FileOutcome saved = save_batch_picture(
        o.picture_file, {&canvas, &list, main_palette(), main_canvas_page(kMainCanvasSide)},
        picture_parameters_text(PictureCanvas::kMain));
    if (!saved.ok) {
        error = saved.reason;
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
    job.slice = o.slice_a ? kSliceA : kSliceB;
    job.iterations = static_cast<int>(o.explorer_iterations);
    job.has_view = o.explorer_view;
    job.center = {o.center_x, o.center_y};
    job.radius = o.radius;
    // The strokes are kept by the canvas's display list, which is saved in
    // the file's format: no spool while computing.
    job.ps_path.clear();
    Surface canvas(width, width);
    DisplayList list;
    canvas.set_display_list(&list);
    const ExplorerPicture picture = explorer_picture(job, &canvas);
    const FileOutcome saved =
        !picture.written
            ? FileOutcome{false, picture.message, false}
            : save_batch_picture(o.explorer_file,
                                 {&canvas, &list, explorer_palette(), explorer_canvas_page(width)},
                                 picture_parameters_text(PictureCanvas::kExplorer));
    if (!saved.ok) {
        error = saved.reason;
        return false;
    }
    const std::string message = picture.message + ", written to " + o.explorer_file;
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
