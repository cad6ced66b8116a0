#include "ui/plexa_app.h"

#include <clocale>

#include "commands/commands_state.h"
#include "commands/plexa_build.h"
#include "engine/goingson.h"
#include "engine/modal_quad_routines.h"
#include "engine/plexa.h"
#include "engine/polynomial.h"
#include "engine/readoff.h"
#include "explorer/explorer_state.h"
#include "explorer/window/k_main.h"
#include "qtkit/screen_fit.h"
#include "ui/canvas_items.h"
#include "ui/frames.h"
#include "ui/goingson_window.h"
#include "ui/help_popup.h"
#include "ui/help_tooltips.h"
#include "ui/helppath.h"
#include "ui/icon.h"
#include "ui/panel_items.h"
#include "ui/plexa_items.h"
#include "ui/qt_drawing_host.h"
#include "ui/save_commands.h"
#include "ui/window_places.h"

#include <QWidget>

#include <cstdlib>
#include <optional>
#include <string>

namespace {

// HELPPATH as it was before start-up (nullopt: it was not set), so that
// shut-down can put the environment back.
std::optional<std::string> inherited_helppath;
bool helppath_saved = false;

void save_helppath() {
    const char *old = std::getenv("HELPPATH");
    inherited_helppath = old ? std::optional<std::string>(old) : std::nullopt;
    helppath_saved = true;
}

void restore_helppath() {
    if (!helppath_saved) return;
    if (inherited_helppath)
        setenv("HELPPATH", inherited_helppath->c_str(), 1);
    else
        unsetenv("HELPPATH");
    helppath_saved = false;
}

}  // namespace

void plexa_startup(int argc, char **argv) {
    // QApplication took the user's locale; the log, the parameter fields and
    // both PostScript files write numbers with "%lf" and need a decimal point.
    std::setlocale(LC_NUMERIC, "C");
    save_helppath();
    set_helppath();
    create_frames();
    create_panels();
    set_frame_icon();
    create_panel_items();
    create_goingson_window();
    create_canvas_items();

    goingson_append(about_text);
    // The extra plexa's orbit is listed but gets no legs until its angle is
    // set (no critical point); the main plexa is that of num/den.
    build_plexa(&sp1, 0, d, xnum, xnum, xden, 0, 0, 1);
    build_plexa(&sp, 1, d, num, num + den, 2 * den, 0, 0, 1);
    setABC();

    install_help_key();
    apply_help_tooltips(frame);
    install_drawing_host();
    apply_toggle_style();
    place_windows();
    frame->show();
    goingson_frame->show();
    // `plexa FILE`: a session (or a picture's parameters) to start from.
    if (argc > 1 && argv[1] != nullptr) open_session_file(argv[1]);
}

void plexa_shutdown() {
    remove_drawing_host();
    remove_help_key();
    detach_goingson_window();
    k_main_reset_globals();  // the explorer's window, its spool file, its zoom box
    delete frame;            // and with it every other window, canvas and control
    release_canvas_items();
    restore_helppath();
    plexa_reset_all_globals();
}

void plexa_reset_all_globals() {
    explorer_reset_globals();  // and with it graphics' and the engine's
    commands_reset_globals();
    plexa_items_reset_globals();
}
