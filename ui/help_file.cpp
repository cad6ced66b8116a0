/*
 * Turns a help key into the text shown for it: help_for_key() splits the key, find_help_file()
 * takes the first folder from help_folders() that holds the file, and read_help_entry() scans that
 * file. for_each_entry() is the one parser; its callers differ in what their visitor keeps and
 * whether it stops the scan. Nothing is cached, so each call reads the environment or the file
 * afresh.
 */
#include "ui/help_file.h"

#include "ui/helppath.h"

#include <sys/stat.h>
#include <unistd.h>
#include <cstdlib>
#include <fstream>

#ifndef PLEXAS_HELP_INSTALL_DIR
#define PLEXAS_HELP_INSTALL_DIR "/usr/local/share/plexas/help"
#endif
#ifndef PLEXAS_HELP_SOURCE_DIR
#define PLEXAS_HELP_SOURCE_DIR "help"
#endif

namespace {

// The S_ISREG test is needed because opening a directory as a stream can succeed on Linux. stat()
// follows links, so a link to a regular file counts.
bool is_readable_file(const std::string &path) {
    struct stat st;
    if (stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
    std::ifstream in(path);
    return in.good();
}

void strip_line_end(std::string *line) {
    // getline() removes only the '\n'; with a '\r' left on, an entry name from a CRLF file would
    // not match its key.
    if (!line->empty() && line->back() == '\r') line->pop_back();
}

bool is_blank(const std::string &line) {
    return line.find_first_not_of(" \t") == std::string::npos;
}

// Calls visit(name, lines) for each entry of the file, in order; stops when
// visit returns true.  False when the file cannot be read.
template <typename Visit>
bool for_each_entry(const std::string &path, Visit visit) {
    std::ifstream in(path);
    if (!in) return false;
    std::string line;
    std::string name;
    std::vector<std::string> lines;
    bool inside = false;
    while (std::getline(in, line)) {
        strip_line_end(&line);
        if (!line.empty() && line[0] == '#') continue;
        if (!line.empty() && line[0] == ':') {
            // An entry is complete only when the next ':' line arrives, so it is delivered here,
            // before its name and lines are replaced.
            if (inside && visit(name, lines)) return true;
            name = line.substr(1);
            while (!name.empty() && (name.back() == ' ' || name.back() == '\t')) name.pop_back();
            lines.clear();
            inside = true;
            continue;
        }
        if (inside) lines.push_back(line);
    }
    // The last entry has no ':' line after it. A file without entries gives no visit, yet the
    // result is still true.
    if (inside) visit(name, lines);
    return true;
}

std::string join_trimmed(const std::vector<std::string> &lines) {
    // Narrows [first, last) past blank ends but keeps blank lines in the middle: "", "a", "", "b",
    // "" gives first 1, last 4. If all are blank, first meets last and the text is empty.
    std::size_t first = 0;
    std::size_t last = lines.size();
    while (first < last && is_blank(lines[first])) ++first;
    while (last > first && is_blank(lines[last - 1])) --last;
    std::string text;
    for (std::size_t i = first; i < last; ++i) {
        if (i > first) text += '\n';
        text += lines[i];
    }
    return text;
}

}  // namespace

static std::string installed_beside_program() {
    char exe[4096];
    // readlink() writes no terminator, so one byte is held back for it.
    const ssize_t n = readlink("/proc/self/exe", exe, sizeof exe - 1);
    if (n <= 0) return std::string();
    exe[n] = '\0';
    std::string dir(exe);
    const std::string::size_type slash = dir.rfind('/');
    if (slash == std::string::npos) return std::string();
    dir.erase(slash);
    return dir + "/../share/plexas/help";
}

std::vector<std::string> help_folders() {
    const char *path = std::getenv("HELPPATH");
    // A std::string cannot be built from a null pointer, so an unset HELPPATH becomes an empty
    // path, which adds no folder.
    std::vector<std::string> folders = split_path(path ? path : "");
    // An installed program finds its help folder beside it even when the
    // installation was moved (or made with another prefix).
    const std::string beside = installed_beside_program();
    if (!beside.empty()) folders.push_back(beside);
    folders.push_back(PLEXAS_HELP_INSTALL_DIR);
    folders.push_back(PLEXAS_HELP_SOURCE_DIR);
    return folders;
}

std::string find_help_file(const std::string &file_name, const std::vector<std::string> &folders) {
    for (const std::string &folder : folders) {
        // An empty name is no folder (as split_path never gives one).
        if (folder.empty()) continue;
        std::string path = folder;
        if (path.back() != '/') path += '/';
        path += file_name;
        if (is_readable_file(path)) return path;
    }
    return std::string();
}

bool read_help_entry(const std::string &path, const std::string &entry, std::string *text) {
    bool found = false;
    for_each_entry(path, [&](const std::string &name, const std::vector<std::string> &lines) {
        // Of two entries with one name the earlier counts; emplace() in help_entries() keeps the
        // earlier one too.
        if (name != entry) return false;
        *text = join_trimmed(lines);
        found = true;
        return true;
    });
    return found;
}

std::map<std::string, std::string> help_entries(const std::string &path) {
    std::map<std::string, std::string> entries;
    for_each_entry(path, [&](const std::string &name, const std::vector<std::string> &lines) {
        entries.emplace(name, join_trimmed(lines));
        return false;
    });
    return entries;
}

std::vector<std::string> help_entry_names(const std::string &path) {
    std::vector<std::string> names;
    for_each_entry(path, [&](const std::string &name, const std::vector<std::string> &) {
        names.push_back(name);
        return false;
    });
    return names;
}

std::string help_for_key(const std::string &key) {
    const std::string::size_type colon = key.find(':');
    if (colon == std::string::npos || colon == 0 || colon + 1 == key.size())
        return "The help key \"" + key + "\" is not of the form file:entry.";
    // The first ':' splits the key: "a:b:c" means entry "b:c" of a.info.
    const std::string file_name = key.substr(0, colon) + ".info";
    const std::string entry = key.substr(colon + 1);
    const std::vector<std::string> folders = help_folders();
    // Only the first file found is read; an entry it lacks is not sought in later folders.
    const std::string path = find_help_file(file_name, folders);
    if (path.empty()) {
        std::string where;
        for (const std::string &f : folders) where += "\n    " + f;
        return "No help file " + file_name + " was found.  Looked in:" + where;
    }
    std::string text;
    if (!read_help_entry(path, entry, &text))
        return "The help file " + path + " has no entry \"" + entry + "\".";
    return text;
}
