#include "commands/julia.h"

#include "engine/plexa.h"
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

void draw_julia_set() {
    HilightedRay = -1;
    julia_draw_current(0);  // no point limit: a click ends it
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
    scale = kPictureScale;
    XCen = kPictureXCen;
    YCen = kPictureYCen;
    julia_depth = depth;
    if (!ps_spool_start(path.c_str(), &r.reason, false)) return r;
    r.complete = draw();
    r.points = julia_points_visited;
    r.pixels = julia_pixels_plotted;
    r.written = ps_spool_stop(&r.reason);
    return r;
}
