// The orbit of Z with its log: each point at full precision ("%.17g").
#ifndef PLEXAS_COMMANDS_Z_ORBIT_LOG_H
#define PLEXAS_COMMANDS_Z_ORBIT_LOG_H

#include "engine/complex.h"

// "Iterate Z": Z = Z^2 + C and its cross (Z_iterate_proc), then the line
// "\nZ = x + y i" with the new Z.  Reads C, writes Z.
void iterate_Z_logged();
// The right button on the main canvas: Z = z, a small cross in the tick
// colour at its pixel (spooled as Reset Z's cross is), and the line
// "\nZ = x + y i".
void pick_Z(complex z);

#endif
