// The Goings on log as a drawing wrote it: every spool says where its file
// goes when it starts and ends, and tests of what a drawing itself logs
// leave those lines out.
#ifndef PLEXAS_TESTS_GRAPHICS_SPOOL_LOG_FIXTURE_H
#define PLEXAS_TESTS_GRAPHICS_SPOOL_LOG_FIXTURE_H

#include <string>

#include "engine/goingson.h"

inline std::string log_without_spool_lines() {
    const std::string &log = goingson_memory();
    std::string kept;
    std::string::size_type at = 0;
    while (at < log.size()) {
        std::string::size_type next = log.find('\n', at + 1);
        if (next == std::string::npos) next = log.size();
        const std::string piece = log.substr(at, next - at);
        if (piece.rfind("\nPostScript spool: ", 0) != 0 &&
            piece.rfind("\nExplorer PostScript spool: ", 0) != 0)
            kept += piece;
        at = next;
    }
    return kept;
}

#endif
