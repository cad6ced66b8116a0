/*
 * Both entry points read their document through read_picture_parameters and turn a failure into
 * one line naming the option and the file.
 */
#include "tools/batch_session.h"

#include "qtkit/picture_writer.h"

int show_parameters(const BatchOptions &o, std::string &out, std::string &err) {
    std::string text, why;
    if (!read_picture_parameters(o.parameters_file, text, why)) {
        err = "plexa-batch: --show-parameters '" + o.parameters_file + "': " + why + "\n";
        return 1;
    }
    out = text + "\n";
    return 0;
}

bool open_batch_session(const BatchOptions &o, Session &session, SessionOutcome &outcome,
                        std::string &err) {
    std::string text, why;
    // The short circuit keeps `why` from the first step that failed, and apply_session runs only
    // after both succeed.
    if (!read_picture_parameters(o.session_file, text, why) || !parse_session(text, session, why)) {
        err = "plexa-batch: --session '" + o.session_file + "': " + why + "\n";
        return false;
    }
    outcome = apply_session(session);
    return true;
}
