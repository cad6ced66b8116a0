// Julia Set: the Julia set of the current polynomial by inverse iteration.
#ifndef PLEXAS_COMMANDS_JULIA_H
#define PLEXAS_COMMANDS_JULIA_H

#include <functional>
#include <string>

// What the last "Julia Set" left on the main canvas, for pictures and
// sessions: the depth it ran at, the points it visited and whether its
// bounds ended it (false: a click or the stale rule stopped it), and the
// generation of pw's display list it was drawn in.
struct JuliaShown {
    bool drawn = false;
    double depth = 0.0;
    long points = 0;
    bool complete = false;
    long generation = -1;
};
extern JuliaShown julia_shown;
// True while that drawing is still on pw: pw has a display list that has not
// been cleared since.
bool julia_on_canvas();

// "Julia Set": forgets the Mark Orbit highlight (HilightedRay = -1) and draws
// the Julia set of z^d + C or z^3 + A z + B (by sp.Num_Crit_Pts) on pw and
// the spool, until its bounds end it or the drawing host's poll sees a click,
// or after `max_points` points when positive (a session repeating a drawing
// that was stopped).  Records it in julia_shown.
void draw_julia_set(long max_points = 0);

// The mapping the program draws with once a command has taken the Set
// Parameters window's start values: scale 200, origin at pixel (350, 400).
void use_picture_mapping();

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
