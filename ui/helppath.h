// The help search path.
#ifndef PLEXAS_UI_HELPPATH_H
#define PLEXAS_UI_HELPPATH_H

#include <string>
#include <vector>

// The value HELPPATH gets at start-up: "/usr/lib/help:.:" followed by the
// inherited value (null: none), whole, however long it is.
std::string helppath_value(const char *inherited);
// Sets HELPPATH in the environment to helppath_value(getenv("HELPPATH")) and
// returns the new value.
std::string set_helppath();
// The folders of a colon-separated path, in order; empty entries are skipped.
std::vector<std::string> split_path(const std::string &path);

#endif
