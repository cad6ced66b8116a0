#include "engine_state.h"

#include "goingson.h"
#include "lifting.h"
#include "modal_quad_routines.h"
#include "plexa.h"
#include "readoff.h"
#include "ray.h"

void engine_reset_globals() {
    plexa_reset_globals();
    ray_reset_globals();
    lifting_reset_globals();
    readoff_reset_globals();
    modal_quad_reset_globals();
    goingson_reset();
}
