// The angle-entry windows: Set Extra Plexa Angle, New 2 and New 3.
#include "commands.h"

void xplexa_set_angles() {}
void new2_set_rb() {}
void new2_set_angles() {}
void new3_set_angles() {}
void new3_toggle_angle1() {}
void new3_toggle_angle2() {}
void new3_set_invalid() {}
