/*
 * Builds the HELPPATH value and splits such paths into folders; set_helppath() puts its prefix in
 * front again at every call.
 */
#include "ui/helppath.h"

#include <cstdlib>

std::string helppath_value(const char *inherited) {
    std::string value = "/usr/lib/help:.:";
    if (inherited) value += inherited;
    return value;
}

std::string set_helppath() {
    const std::string value = helppath_value(std::getenv("HELPPATH"));
    setenv("HELPPATH", value.c_str(), 1);
    return value;
}

std::vector<std::string> split_path(const std::string &path) {
    std::vector<std::string> folders;
    std::string::size_type start = 0;
    // "a::b" gives "a" and "b": at start 2 the colon is also at 2, an empty entry.
    while (start <= path.size()) {
        std::string::size_type colon = path.find(':', start);
        if (colon == std::string::npos) colon = path.size();
        if (colon > start) folders.push_back(path.substr(start, colon - start));
        start = colon + 1;
    }
    return folders;
}
