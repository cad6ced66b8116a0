// Sessions: the parameter document of picture_parameters.h read back, and
// the state it describes recomputed: the plexa rebuilt from its angles and
// degree, lifted again the stored number of times with the stored settings,
// and its coefficients checked against the stored ones.
//
// A document is checked whole before anything changes: another program or
// format, a field of the wrong type, a count beyond the program's limits, a
// number that is not finite or out of range is refused with one message
// naming the field, and the state stays as it was.
#ifndef PLEXAS_COMMANDS_SESSION_H
#define PLEXAS_COMMANDS_SESSION_H

#include <string>

#include "engine/complex.h"
#include "engine/fraction.h"
#include "graphics/atomic_file.h"

struct Session {
    int critical_points = 1;  // 1: z^d + C, 2: z^3 + A z + B
    long degree = 2;
    Fraction angle = {1, 6};                     // the unicritical angle, turns
    Fraction angles[4];                          // the cubic's (N11/D11 N12/D12 N21/D21 N22/D22)
    complex c = {0, 0}, a = {0, 0}, b = {0, 0};  // the stored coefficients
    long lifts = 0;
    double weed = 0.001, fill = 0.0, fill_radius = 20.0, julia_depth = 2000.0;
    bool show_ticks = false;
    int scale = 200, x_center = 350, y_center = 400;
    bool julia = false;  // a Julia drawing was on the canvas
    long julia_points = 0;
    bool julia_complete = true;
    bool explorer_picture = false;  // the document is an explorer picture's
    int space = 2;                  // kParameterSpace or kDynamicalSpace
    bool has_view = false;
    complex center = {0, 0};
    double radius = 0.0;
    complex space_c = {0, 0};  // dynamical space's parameter
    int iterations = 126;
    bool explorer_computed = false;
};

// Reads a session from JSON text.  False with `error` (one line) when it is
// not one this program can open.
bool parse_session(const std::string &text, Session &session, std::string &error);

// Recomputes the state: settings (wepsilon, fepsilon, furad, julia_depth,
// showticks, scale, XCen, YCen), the angle globals (num, den, d and the
// expansion; or cubic_angles_built), sp built and lifted `lifts` times, the
// explorer's record (gp) given the space, view and iterations.  Draws
// nothing.  Writes the log.  The result says whether the recomputed
// coefficients agree with the stored ones (within 1e-9 of their size).
struct SessionOutcome {
    bool built = false;   // false: "ORBIT TOO LONG"; the plexa has no legs
    bool agrees = false;  // the coefficients match the file's
    double difference = 0.0;
    std::string message;  // one line for the user
};
SessionOutcome apply_session(const Session &session);

// Writes the current state's document (picture_parameters of the main
// canvas, indented) to `path` through an AtomicFile.
FileOutcome save_session(const std::string &path);

#endif
