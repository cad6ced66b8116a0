/*
 * Resets the explorer's core module by module, spool first, so an unfinished file is discarded
 * before the rest.
 */
#include "explorer/explorer_state.h"

#include "explorer/explorer_record.h"
#include "explorer/explorer_spool.h"
#include "explorer/pen.h"
#include "graphics/graphics_state.h"

void explorer_reset_globals() {
    explorer_spool_reset_globals();
    pen_reset_globals();
    explorer_record_reset_globals();
    graphics_reset_globals();
}
