#include "thurston_step.h"

#include "lifting.h"
#include "plexa.h"
#include "ray.h"
#include "readoff.h"

void lift_and_read_off() {
    LegReportScope one_report;
    lift_plexa(&sp);
    setABC();
}
