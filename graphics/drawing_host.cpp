/*
 * Holds the shared host pointer, null until something sets it.
 */
#include "graphics/drawing_host.h"

DrawingHost *drawing_host = nullptr;

void drawing_host_reset_globals() {
    drawing_host = nullptr;
}
