// The pictures plexa-batch writes without a display: the final polynomial's
// Julia set with the plexa's legs ("plexa.ps" format) and the explorer's
// picture ("plexa1.ps" format).
#ifndef PLEXAS_TOOLS_BATCH_PICTURES_H
#define PLEXAS_TOOLS_BATCH_PICTURES_H

#include <string>

#include <nlohmann/json.hpp>

#include "commands/julia.h"
#include "tools/batch_options.h"

// Spools the legs of sp and the Julia set of the current polynomial to
// options.julia_file at the Set Parameters window's default mapping (scale
// 200, origin at pixel (350, 400)).  Reads sp, C, d, A, B; writes pw-less
// strokes only to the file.  Returns false, with the reason (one line naming
// the file and the system's reason) in `error`, when the file cannot be
// written, which leaves an existing file as it was; `report` gets a line for
// the text output and `json` the figures.
bool write_julia_picture(const BatchOptions &options, std::string &report, nlohmann::json &json,
                         std::string &error);

// The report and JSON of a spooled Julia picture (either kind): false, with
// the reason in `error`, when the file was not written.
bool report_julia_picture(const JuliaPicture &picture, const BatchOptions &options,
                          std::string &report, nlohmann::json &json, std::string &error);

// Computes the explorer's picture of the options' space and view for the
// current C and writes it to options.explorer_file.  Same results as above.
bool write_explorer_picture(const BatchOptions &options, std::string &report, nlohmann::json &json,
                            std::string &error);

#endif
