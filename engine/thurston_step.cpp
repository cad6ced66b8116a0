/*
 * Advances sp by one lift; setABC needs the legs already lifted.
 */
#include "engine/thurston_step.h"

#include "engine/lifting.h"
#include "engine/plexa.h"
#include "engine/ray.h"
#include "engine/readoff.h"

void lift_and_read_off() {
    LegReportScope one_report;
    lift_plexa(&sp);
    setABC();
}
