// The orbit of a point Z under z^2 + C, marked with crosses on the main canvas.
#ifndef PLEXAS_GRAPHICS_Z_ORBIT_H
#define PLEXAS_GRAPHICS_Z_ORBIT_H

// Iterate Z: Z = Z^2 + C (for every degree), then a cross at Z.  Reads C,
// writes Z.  The canvas clips the cross; the spool gets it wherever it lies,
// except for a Z that has escaped (pixel beyond kPixelGuard, or not a
// number), which is marked nowhere.
void Z_iterate_proc();
// Reset Z: Z = 0 and a cross at the origin.
void Z_reset_proc();

#endif
