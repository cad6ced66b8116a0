// The orbit of a point Z under z^2 + C, marked with crosses on the main canvas.
#ifndef PLEXAS_GRAPHICS_Z_ORBIT_H
#define PLEXAS_GRAPHICS_Z_ORBIT_H

// Iterate Z: Z = Z^2 + C (for every degree), then a cross at Z.  Reads C,
// writes Z; a Z whose cross cannot reach the canvas (its pixel more than 3
// off the canvas, or not finite) draws and spools nothing.
void Z_iterate_proc();
// Reset Z: Z = 0 and a cross at the origin.
void Z_reset_proc();

#endif
