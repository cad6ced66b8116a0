// Start-up and shut-down of the program's windows, for `plexa` and for tests.
//
// plexa_startup runs, inside an existing QApplication, every start-up step
// between the toolkit and the event loop:
//   HELPPATH ("/usr/lib/help:.:" + the inherited value); the frames and the
//   explorer's window; the panels; the icon; every control and the help
//   window; the Goings on window (which becomes the log's sink); the
//   canvases and pointers; the about text; the extra plexa's orbit (no legs)
//   and the main plexa for 1/6 in degree 2; C read off it.  Then it shows the
//   main frame and the Goings on window and installs the help key (F1) and
//   the drawing host.  Nothing is drawn.
// plexa_shutdown destroys every window (the main frame owns them all),
// removes the help key and drawing host, releases the surfaces, puts HELPPATH
// back as it was before plexa_startup, and resets the globals of the
// interface, the engine and graphics to their start values, so the next
// plexa_startup (or test) starts clean.
#ifndef PLEXAS_UI_PLEXA_APP_H
#define PLEXAS_UI_PLEXA_APP_H

// argc and argv are those the QApplication was made from, Qt's own options
// taken out: a first argument left is a session file (or a picture holding
// parameters), opened once the windows are up (open_session_file).
void plexa_startup(int argc, char **argv);
void plexa_shutdown();

// Puts every global of the engine, graphics, the explorer's core (its record
// is freed) and the interface back to its start value (the windows must be
// gone or never made).
void plexa_reset_all_globals();

#endif
