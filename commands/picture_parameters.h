// What made the current picture, as one JSON document: the program and its
// version, the plexa (degree and critical angles, or the d-ary expansion of
// the unicritical angle), the coefficients (C, or A and B), the lifts made,
// the weed and fill settings, the main canvas's mapping, the Julia drawing
// on the canvas, and the explorer's space, view and iterations.  Saved
// pictures carry it; it is also the session file's contents (session.h), so
// a picture's parameters open as a session.
//
// Reads sp, d, num, den, Leading_Part, Repeating_Part, cubic_angles_built, C, A,
// B, lifts_made, wepsilon, fepsilon, furad, julia_depth, showticks, scale,
// XCen, YCen, julia_shown, gp (may be null) and iterations.
#ifndef PLEXAS_COMMANDS_PICTURE_PARAMETERS_H
#define PLEXAS_COMMANDS_PICTURE_PARAMETERS_H

#include <string>

#include <nlohmann/json.hpp>

constexpr int kSessionFormat = 1;  // "format": the layout of the document
extern const char *const kPlexasVersion;

// Which canvas a picture shows ("picture": "main" or "explorer").
enum class PictureCanvas { kMain, kExplorer };

nlohmann::json picture_parameters(PictureCanvas canvas);
// The document on one line, ASCII only (non-ASCII escaped): what a PNG text
// chunk, an SVG description, PDF metadata or a PostScript comment holds.
std::string picture_parameters_text(PictureCanvas canvas);

#endif
