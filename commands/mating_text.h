// The words and numbers a mating's result is reported in: the Goings on
// lines of Mate and Many Pullbacks, and the names plexa-batch's JSON uses.
#ifndef PLEXAS_COMMANDS_MATING_TEXT_H
#define PLEXAS_COMMANDS_MATING_TEXT_H

#include <string>

#include "mating/mate.h"

// "1/7": the angle of a side as mated (reduced), or as typed when the side
// was refused before it was reduced.
std::string mating_angle_text(const MatingResult &r, int side, long num, long den);

// A marked point: "b" (the fixed point 1 of the angle-0 rays), "P1(2/7)"
// (the point of f1's postcritical set that the angle 2/7 lands on; P2 for
// f2), "0" or "inf" for a critical point that is not marked.
std::string marked_name(const MatingResult &r, MarkedName name);

// "R^3(0) = 0", "R(inf) = R^2(0)": a critical orbit relation.
std::string relation_text(const CriticalRelation &rel);

// "{b, P2(2/3)}": one group of identified points.
std::string identified_text(const MatingResult &r, const std::vector<MarkedName> &group);

// A point of the sphere with six decimals, "%lf + i %lf" (or "- i"), "inf"
// for infinity; the exponent form for parts of modulus 1e100 and more.
std::string sphere_text(SpherePoint p);
// The same at full precision: "%.17g + i %.17g".
std::string sphere_text_exact(SpherePoint p);

// Every line the log gets for a result, each starting with its newline:
// the status (with the reason when there is one), then for a map R's
// coefficients a, b, c, d and v1 = R(0), v2 = R(inf) with six decimals, one
// line with v1 and v2 at full precision, the relations, the
// identifications and the polish's residual.  n1/d1, n2/d2 are the angles
// as typed.
std::string mating_log_text(const MatingResult &r, long n1, long d1, long n2, long d2);

// True for the statuses that give a map to draw: converged, Lattes, and
// stopped (the iteration's last map) when that map is not degenerate.
bool mating_has_map(const MatingResult &r);

#endif
