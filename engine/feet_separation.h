// How well double precision keeps a plexa's legs apart: the feet of legs of
// different angles closer than a double can separate them mean that lifting
// in double precision no longer tells those legs apart.
#ifndef PLEXAS_ENGINE_FEET_SEPARATION_H
#define PLEXAS_ENGINE_FEET_SEPARATION_H

#include "engine/plexa.h"

// Feet closer than this, relative to their size, are one point to a double
// lift (a double holds 2.2e-16; lifting loses a few hundred units more).
constexpr double kDoubleSeparationFloor = 1e-13;

// The smallest distance between the feet of two legs of different angles
// (exact comparison), relative to the larger modulus of the two (absolute
// below modulus 1).  The two critical legs of one orbit (slots 0 and 1),
// which share the critical point, are not compared.  Infinity with fewer
// than two legs.  Reads the plexa only; O(N^2) in the legs.
double closest_feet_relative(const plexa *p);

// True when closest_feet_relative is below kDoubleSeparationFloor.
bool double_precision_exhausted(const plexa *p);

#endif
