// Help entries from the file behind a help key.
//
// A help key "plexa:new2" names the file plexa.info and its entry new2.  In
// the file, lines starting with '#' are comments; a line ":entry" starts an
// entry, whose text is the following lines up to the next line starting
// with ':' (or the end of the file), without leading and trailing blank lines.
#ifndef PLEXAS_UI_HELP_FILE_H
#define PLEXAS_UI_HELP_FILE_H

#include <map>
#include <string>
#include <vector>

// The folders searched, in order: those of HELPPATH (read now from the
// environment), share/plexas/help beside the running program's bin folder,
// the configured installed help folder, the source tree's help folder.
std::vector<std::string> help_folders();

// The first folder holding `file_name` as a readable file, joined with it;
// empty when none does.  Empty folder names are skipped.
std::string find_help_file(const std::string &file_name, const std::vector<std::string> &folders);

// Reads the text of `entry` from the file at `path` into *text.  False when
// the file cannot be read or has no such entry (*text untouched).
bool read_help_entry(const std::string &path, const std::string &entry, std::string *text);

// Every entry of the file at `path` by name, with its text as
// read_help_entry gives it (empty when the file cannot be read): one
// reading for callers that want many entries.
std::map<std::string, std::string> help_entries(const std::string &path);

// Names of every entry of the file at `path`, in file order (empty when the
// file cannot be read).
std::vector<std::string> help_entry_names(const std::string &path);

// What the help popup shows for a key: the entry's text, or a plain
// sentence saying which file or entry is missing and where it was looked for.
std::string help_for_key(const std::string &key);

#endif
