// Command-line options of plexa-batch.
//
//   plexa-batch [--degree D] N/D
//   plexa-batch --expansion LEADING REPEATING [--degree D]
//   plexa-batch --cubic N11/D11 N12/D12 N21/D21 N22/D22
//   common: --lifts N  --weed E  --fill F  --fill-radius R
//           --ray N/D [--ray-lifts K]  --json
//           --julia FILE.ps [--depth X]
//           --explorer FILE.ps [--space parameter|dynamical|parameter-a|parameter-b]
//           [--iterations N]
//                      [--center X,Y --radius R]
//
// Angles are in turns.  Every number is checked against the range the
// program's windows accept, so that the engine computes exactly.
#ifndef PLEXAS_TOOLS_BATCH_OPTIONS_H
#define PLEXAS_TOOLS_BATCH_OPTIONS_H

#include <string>
#include <vector>

#include "engine/fraction.h"
#include "engine/limits.h"

enum class BatchMode { Angle, Expansion, Cubic };

struct BatchOptions {
    BatchMode mode = BatchMode::Angle;
    long degree = 2;
    bool degree_given = false;
    Fraction angle;                  // Angle mode
    std::string leading, repeating;  // Expansion mode: digit characters
    Fraction cubic[4];               // Cubic mode: N11/D11 N12/D12 N21/D21 N22/D22
    long lifts = 0;
    double weed = 0.001;
    double fill = 0.0;
    double fill_radius = 20.0;
    bool ray = false;
    Fraction ray_angle;
    long ray_lifts = 20;
    bool json = false;
    std::string julia_file;        // empty: no Julia picture
    double julia_depth = 2000.0;   // "Julia Depth:" of the picture
    std::string explorer_file;     // empty: no explorer picture
    bool dynamical_space = false;  // --space dynamical
    // The cubic's parameter plane: --space parameter-b (B varies, A fixed;
    // also plain "parameter") or parameter-a (A varies, B fixed); refused
    // for a run of z^d + c.
    bool slice_a = false;            // --space parameter-a
    bool slice_given = false;        // --space parameter-a or parameter-b
    long explorer_iterations = 126;  // 10 .. 1000
    bool explorer_view = false;      // --center and --radius given
    double center_x = 0.0, center_y = 0.0, radius = 0.0;
    bool help = false;  // --help: print the usage and exit 0
};

// The usage text printed by --help.
extern const char *const kBatchUsage;

// Parses argv[1..argc-1].  On success returns true; on a bad argument returns
// false and sets `error` to one line naming the argument and the accepted form.
bool parse_batch_options(int argc, const char *const *argv, BatchOptions &options,
                         std::string &error);

#endif
