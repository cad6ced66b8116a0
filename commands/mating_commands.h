// Mate and Many Pullbacks: Thurston's algorithm on the formal mating of the
// two quadratic polynomials of two angles, from the Matings window and from
// plexa-batch.
//
// Both read drawing_host (busy pointer, grab; a mouse click stops the run as
// "stopped"), write the result's lines (mating_log_text) to the Goings on
// log, and change no other global: the polynomials are found on private
// plexas (mate.h).
#ifndef PLEXAS_COMMANDS_MATING_COMMANDS_H
#define PLEXAS_COMMANDS_MATING_COMMANDS_H

#include <functional>
#include <string>

#include "mating/mate.h"

// The two angles num1/den1 and num2/den2 in turns, as typed.
struct MatingAngles {
    long num1 = 1, den1 = 7;
    long num2 = 1, den2 = 3;
};

// Told the progress of a run as one line of text ("Pullback 40, error bound
// 2.3e-06; click to stop"), every few pullbacks; may be empty.
using MatingStatusFn = std::function<void(const std::string &line)>;

// "Mate": the mating to the stopping rule of `options` (by default an
// error bound of 1e-10, at most 3000 pullbacks).
MatingResult mate_command(const MatingAngles &angles, const MatingOptions &options = {},
                          const MatingStatusFn &status = {});

// "Many Pullbacks": `count` pullbacks beyond those of `previous` when it is
// the mating of the same angles (null, or other angles: from the first
// pullback).  The run ends earlier only when it converges, is obstructed
// or is a Lattes map; otherwise its status is "stopped" with the map of the
// last pullback.
MatingResult many_pullbacks(const MatingAngles &angles, const MatingResult *previous, int count,
                            const MatingOptions &options = {}, const MatingStatusFn &status = {});

// True when `r` is the mating of these angles (both reduce to its angles).
bool same_mating_angles(const MatingResult &r, const MatingAngles &angles);

#endif
