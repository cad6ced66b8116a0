// plexa-batch's sessions: printing the parameters a picture holds, and
// recomputing the state a session file (or a picture's parameters) gives.
#ifndef PLEXAS_TOOLS_BATCH_SESSION_H
#define PLEXAS_TOOLS_BATCH_SESSION_H

#include <string>

#include "commands/session.h"
#include "tools/batch_options.h"

// --show-parameters: the document, on one line, into `out`; exit status 0,
// or 1 with the reason in `err`.
int show_parameters(const BatchOptions &options, std::string &out, std::string &err);

// --session: reads and checks the file, then recomputes its state
// (apply_session).  False with the reason in `err` when it cannot be read
// or is refused (nothing changed); `session` and `outcome` tell the rest.
bool open_batch_session(const BatchOptions &options, Session &session, SessionOutcome &outcome,
                        std::string &err);

#endif
