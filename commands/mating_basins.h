// Basins of the Matings window: for a mating of two periodic angles, each
// pixel of the main canvas coloured by the superattracting cycle its point
// falls into under R, the cycle of 0 (f1's side) or that of infinity
// (f2's side).
#ifndef PLEXAS_COMMANDS_MATING_BASINS_H
#define PLEXAS_COMMANDS_MATING_BASINS_H

#include <functional>
#include <string>

#include "mating/mate.h"

// Colours on the main canvas.
constexpr int kBasinZeroColor = 2;       // red: reaches the cycle of 0
constexpr int kBasinInfinityColor = 3;   // dark red: reaches the cycle of infinity
constexpr int kBasinUndecidedColor = 1;  // black: neither within the iterations
// An orbit has reached a critical point when it comes within this chordal
// distance of it; it is given up after kBasinIterations steps.
constexpr double kBasinCloseness = 1e-6;
constexpr int kBasinIterations = 250;

// 1 when the orbit of z under R comes within kBasinCloseness of 0, 2 when of
// infinity, 0 when neither within kBasinIterations steps (or its
// coordinates break down).  Iterated in homogeneous coordinates, rescaled at
// every step.
int basin_of(const QuadraticMap &m, SpherePoint z);

struct BasinsOutcome {
    bool drawn = false;          // false: `message` says why nothing was drawn
    std::string message;         // the line given to the Goings on log
    bool stopped = false;        // a click ended it; the rows above stay drawn
    long pixels[3] = {0, 0, 0};  // undecided, cycle of 0, cycle of infinity
};

// Colours every pixel of pw, row by row (the canvas pixel (x, y) is the
// point (x - XCen) / scale + i (YCen - y) / scale, or its reciprocal with
// from_infinity), holding the drawing host (busy pointer, grab; a click
// stops after the pixel in hand) and telling `status` the row now and then.
// Needs a map of r (mating_has_map) and two periodic sides; otherwise, or
// with no pw, draws nothing.  Writes one line to the Goings on log.
BasinsOutcome draw_mating_basins(const MatingResult &r, bool from_infinity,
                                 const std::function<void(const std::string &)> &status = {});

#endif
