#include "commands/julia.h"

#include "engine/plexa.h"
#include "graphics/canvas_state.h"
#include "graphics/display_list.h"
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

JuliaShown julia_shown;

void use_picture_mapping() {
    scale = kPictureScale;
    XCen = kPictureXCen;
    YCen = kPictureYCen;
}

bool julia_on_canvas() {
    const DisplayList *list = pw != nullptr ? pw->display_list() : nullptr;
    return julia_shown.drawn && list != nullptr && list->generation() == julia_shown.generation;
}

void draw_julia_set(long max_points) {
    HilightedRay = -1;
    // No point limit unless asked: a click ends it.
    const bool complete = julia_draw_current(max_points > 0 ? max_points : 0);
    const DisplayList *list = pw != nullptr ? pw->display_list() : nullptr;
    julia_shown = {true, julia_depth, julia_points_visited, complete,
                   list != nullptr ? list->generation() : -1};
}

JuliaPicture julia_picture(const std::string &path, double depth) {
    return spooled_julia_picture(path, depth, [] {
        draw_plexa(sp, XCen, YCen, scale);
        return julia_draw_current();
    });
}

JuliaPicture spooled_julia_picture(const std::string &path, double depth,
                                   const std::function<bool()> &draw) {
    JuliaPicture r;
    use_picture_mapping();
    julia_depth = depth;
    if (!ps_spool_start(path.c_str(), &r.reason, false)) return r;
    r.complete = draw();
    r.points = julia_points_visited;
    r.pixels = julia_pixels_plotted;
    r.written = ps_spool_stop(&r.reason);
    return r;
}
