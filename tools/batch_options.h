// Command-line options of plexa-batch.
//
//   plexa-batch [--degree D] N/D
//   plexa-batch --expansion LEADING REPEATING [--degree D]
//   plexa-batch --cubic N11/D11 N12/D12 N21/D21 N22/D22
//   plexa-batch --mate N1/D1 N2/D2 [--until TOL] [--max-lifts N] [--json]
//               [--julia FILE.ps [--depth X]]
//   plexa-batch --session FILE.plexas [--picture FILE] [--explorer FILE]
//   plexa-batch --show-parameters FILE
//   common: --lifts N  --weed E  --fill F  --fill-radius R
//           --ray N/D [--ray-lifts K]  --json  --progress
//           --digits N  --orbit-limit N
//           --julia FILE.ps [--depth X]
//           --picture FILE [--julia-depth X]
//           --explorer FILE [--space parameter|dynamical|parameter-a|parameter-b]
//           [--iterations N]
//                      [--center X,Y --radius R]
//           --until TOL [--max-lifts N]  --refine
//   plexa-batch --table FILE|- [--jobs N] [--shard K/N] [common options]
//
// Angles are in turns.  Every number is checked against the range the
// program's windows accept, so that the engine computes exactly.
#ifndef PLEXAS_TOOLS_BATCH_OPTIONS_H
#define PLEXAS_TOOLS_BATCH_OPTIONS_H

#include <string>
#include <vector>

#include "engine/big_fraction.h"
#include "engine/fraction.h"
#include "engine/limits.h"

enum class BatchMode { Angle, Expansion, Cubic, Session, ShowParameters };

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
    bool progress = false;         // --progress: lifts made on stderr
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
    // Angles and answers beyond 64 bits: an angle N/D whose terms leave the
    // windows' range (digits only, up to kMaxAngleDigits each), an expansion
    // part longer than 99 digits, the digits of the answer (--digits; 17 is
    // double precision) and the legs an orbit may have (--orbit-limit).
    bool long_angle = false;
    BigFraction big_angle;
    long digits = 17;
    long orbit_limit = 1000;
    // --mate N1/D1 N2/D2: the mating of the two quadratics of these angles
    // instead of a plexa; --until and --max-lifts (below) set its stopping
    // rule (the error bound, the number of pullbacks: kMatePullbacks unless
    // --max-lifts is given), --julia draws R's Julia set and --json gives
    // the result as one object.
    bool mate = false;
    Fraction mate_angle[2];
    // Saved pictures and sessions.  A picture's format is its extension's
    // (.png, .svg, .pdf, .ps, .eps); it carries the run's parameters.
    std::string picture_file;          // --picture: the main canvas, empty for none
    double picture_julia_depth = 0.0;  // --julia-depth: the Julia set in it (0: legs only)
    std::string session_file;          // --session: the state to recompute (Session mode)
    std::string parameters_file;       // --show-parameters (ShowParameters mode)
    // Converge and tables.
    bool until = false;        // --until TOL: lift to the tolerance
    double tolerance = 1e-10;  // positive and finite
    long max_lifts = 100000;   // --max-lifts, 1 .. kMaxLiftCount
    bool max_lifts_given = false;
    bool refine = false;     // --refine: Newton on the critical orbit
    std::string table_file;  // --table FILE ("-": stdin); empty: none
    long jobs = 0;           // --jobs N, 1 .. kMaxTableJobs; 0: cores
    long shard_index = 1;    // --shard K/N: lines K, K + N, K + 2N, ...
    long shard_count = 1;    //   (1 <= K <= N)
};

// The most jobs a table runs at a time (worker processes).
constexpr long kMaxTableJobs = 1024;

// The usage text printed by --help.
extern const char *const kBatchUsage;

// The files a run writes, each with the option that names it; no two may be
// one file (parse_batch_options refuses them).
struct BatchOutput {
    const char *option;
    std::string path;
};
std::vector<BatchOutput> batch_outputs(const BatchOptions &options);

// Parses argv[1..argc-1].  On success returns true; on a bad argument returns
// false and sets `error` to one line naming the argument (shown on one line,
// long values shortened in the middle) and the accepted form.  Numbers are
// read strictly (engine/strict_number.h).
bool parse_batch_options(int argc, const char *const *argv, BatchOptions &options,
                         std::string &error);

#endif
