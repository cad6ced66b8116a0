// Julia Set: the Julia set of the current polynomial by inverse iteration.
#ifndef PLEXAS_COMMANDS_JULIA_H
#define PLEXAS_COMMANDS_JULIA_H

#include <functional>
#include <string>

// "Julia Set": forgets the Mark Orbit highlight (HilightedRay = -1) and draws
// the Julia set of z^d + C or z^3 + A z + B (by sp.Num_Crit_Pts) on pw and
// the spool, until its bounds end it or the drawing host's poll sees a click.
void draw_julia_set();

// The picture with no display: the legs of sp and the Julia set at depth
// `depth`, spooled to `path` at the mapping the program starts with (scale
// 200, origin at pixel (350, 400); sets scale, XCen, YCen, julia_depth),
// stopped after kJuliaBatchPointLimit points; an existing file is replaced
// whole, with no "NAME~" kept.  Reads sp, C, d, A, B.
struct JuliaPicture {
    bool written = false;  // false: `reason` says why the file failed
    std::string reason;
    long points = 0;        // points visited
    long pixels = 0;        // distinct pixels plotted (one spool record each)
    bool complete = false;  // the bounds ended it, not the point limit
};
JuliaPicture julia_picture(const std::string &path, double depth);

// The same frame for any inverse-iteration drawing: the start mapping and
// julia_depth set, `path` opened as the spool, draw() run (it returns
// whether its bounds ended it), the counters read and the file finished.
JuliaPicture spooled_julia_picture(const std::string &path, double depth,
                                   const std::function<bool()> &draw);

#endif
