// The procedures of the main panel that show and hide windows, spool, and
// end the program.  Each reads its toggle's state (the toggle has already
// flipped when the procedure runs) and sets the frames.  Toggles released
// from here are released without running their own procedures.
#ifndef PLEXAS_UI_WINDOW_PROCS_H
#define PLEXAS_UI_WINDOW_PROCS_H

void help_proc();      // "Help": the help window
void goingson_proc();  // "Goings On...": the Goings on window
void param_proc();     // "Set Parameters..."
void xplexa_proc();    // "Extra Plexa...": Set Extra Plexa Angle
// "New 2...": pressed shows New 2, closes New 3 and Mating (releasing their
// toggles) and makes "1/4 Theorem" usable again.
void new2_proc();
// "New 3..." / "Mating...": pressed shows its window, closes the other two
// and the explorer, releases their toggles and greys out "1/4 Theorem".
void new3_proc();
void mate_proc();
// "PostScript Spool": pressed starts "plexa.ps" in the working directory,
// released finishes it.  When the file cannot be made the log says why and
// the toggle goes back to released.
void ps_proc();
// "Quit": closes the main frame; the event loop returns and the program ends
// with status 0.
void quit_proc();
// The main canvas's mouse procedure: the canvas takes button events and
// does nothing with them.
void mouse_e_proc();

#endif
