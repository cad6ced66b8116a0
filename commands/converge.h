// Converge: lift the main plexa to a tolerance, refining on the way, and
// tell the user the answer at full precision with how it was verified.
#ifndef PLEXAS_COMMANDS_CONVERGE_H
#define PLEXAS_COMMANDS_CONVERGE_H

#include <string>
#include <vector>

#include "engine/converge.h"

// Dots on one log line before a new one is begun: a line of a hundred
// thousand dots would be laid out again at every dot.
constexpr long kConvergeDotsPerLine = 100;

// "Converge": a new log line, then converge_plexa with `settings`, a "." after
// each lift (a new line every kConvergeDotsPerLine), the coefficients with six
// decimals (dispABC) and one line from converge_result_line.  With a
// drawing host (the windows) the busy pointer is shown, the mouse grabbed and
// the host's poll called after every lift, so the log and the picture stay
// alive and a click stops the work with the value reached so far.  Bad
// settings, no plexa, or crossing chords: the one result line says so and
// nothing is lifted.  `changes`, when not null, gets the change made by each
// lift; `report`, when not null, is told the lifts made and the last change
// after each lift (a progress line), before the host's poll.  Reads and
// writes sp, C, A, B, shift.
ConvergeResult converge(const ConvergeSettings &settings, std::vector<double> *changes = nullptr,
                        void (*report)(const ConvergeProgress &) = nullptr);

// After a fixed number of lifts (`changes`: the change made by each, as
// many_lifts returns them): one refinement of sp, taken (C, or A and B, set
// to it) only when verified.  The result tells the lifts, the last change,
// the contraction over up to the last 8 lifts and the error bound as
// converge_plexa does.  Crossing chords: ChordsCross, never refined.
ConvergeResult refine_after_lifts(const std::vector<double> &changes);

// The one line (starting with "\n", no newline at its end) that gives the
// result: the coefficients with 17 significant digits, whether and how they
// were verified (residual, period, preperiod) or why not, the lifts, and the
// error bound.  `cubic`: A and B rather than C.
std::string converge_result_line(const ConvergeResult &r, bool cubic);

// "double precision exhausted after K lifts" when lifting brought the feet
// of two legs closer than double precision keeps apart and no refinement
// verified, or the one verified was made from the legs before that lift;
// "" otherwise.
std::string exhausted_text(const ConvergeResult &r);

// The verdict's name as plexa-batch's JSON gives it ("verified", ...).
const char *converge_verdict_name(ConvergeVerdict v);

#endif
