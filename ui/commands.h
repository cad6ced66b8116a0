// The commands behind the parameter, lifting and angle-entry controls.
// Each runs on the event-loop thread, reads its window's controls and the
// globals, calls the engine, reports in the Goings on log and redraws.
#ifndef PLEXAS_UI_COMMANDS_H
#define PLEXAS_UI_COMMANDS_H

void param_accept_proc();  // Set Parameters items -> settings
void param_cancel_proc();  // settings -> Set Parameters items
// Taking the parameters: param_accept_proc, then param_cancel_proc, so each
// item shows the value actually in use.  A distance item that holds no
// number, a non-finite one, or one too large for its 100-character text
// keeps its setting, with a line in the Goings on log saying so.
void take_parameters();
void lift_proc();      // "LIFT"
void liftN_proc();     // "Many Lifts "
void converge_proc();  // "Converge"
void xlift_proc();     // "Lift extra Plexa"
void julia_proc();     // "Julia Set"
// The main canvas's status line after a Julia drawing (`title`: "Julia set",
// "Julia set of R"): its points and pixels, and whether it ended by its
// bounds, by a click or for want of new pixels.
void show_julia_outcome(const char *title);
void xplexa_set_angles();   // "Set Angles" of Set Extra Plexa Angle
void new2_set_rb();         // "Set Repeating Expansion"
void new2_set_angles();     // "Set Angles" of New 2
void new3_set_angles();     // "Set Angles" of New 3
void new3_toggle_angle1();  // first "Set 1/3 or 2/3"
void new3_toggle_angle2();  // second "Set 1/3 or 2/3"
// An edit of a New 3 numeric field of point 0 (first) or 1 (second): that
// point needs its "Set 1/3 or 2/3" again before "Set Angles" is active.
void new3_set_invalid(int point);

#endif
