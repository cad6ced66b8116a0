/*
 * Resets the engine by calling each module's own reset in turn, the plexas first and the Goings on
 * log last.
 */
#include "engine/engine_state.h"

#include "engine/goingson.h"
#include "engine/modal_quad_routines.h"
#include "engine/plexa.h"
#include "engine/polynomial.h"
#include "engine/ray.h"
#include "engine/readoff.h"

void engine_reset_globals() {
    plexa_reset_globals();
    ray_reset_globals();
    polynomial_reset_globals();
    readoff_reset_globals();
    modal_quad_reset_globals();
    goingson_reset();
}
