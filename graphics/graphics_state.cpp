/*
 * Calls each module's own reset in turn, the engine's last, and keeps no state itself;
 * drawing_host is dropped without being deleted.
 */
#include "graphics/graphics_state.h"

#include "engine/engine_state.h"
#include "graphics/canvas_state.h"
#include "graphics/drawing_host.h"
#include "graphics/julia_routines.h"
#include "graphics/main_spool.h"
#include "graphics/ray_drawing.h"

void graphics_reset_globals() {
    main_spool_reset_globals();
    canvas_state_reset_globals();
    ray_drawing_reset_globals();
    julia_routines_reset_globals();
    drawing_host_reset_globals();
    engine_reset_globals();
}
