// Set Parameters window and the lifting commands.
#include "commands.h"

void param_accept_proc() {}
void param_cancel_proc() {}
void lift_proc() {}
void liftN_proc() {}
void xlift_proc() {}
void julia_proc() {}
