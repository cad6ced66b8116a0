// Where a file the program writes really is: its full path, for the log, and
// whether two names given by the user are one file, so that two pictures
// are never written over each other.  No globals; reads the working folder.
#ifndef PLEXAS_GRAPHICS_FILE_PATH_H
#define PLEXAS_GRAPHICS_FILE_PATH_H

#include <string>

// The absolute path of `path`: its folder resolved (symbolic links and "..",
// so two spellings of one folder agree) followed by its last component.  A
// folder that does not exist is kept as written, after the working folder
// for a relative path.  The empty path stays empty.
std::string full_path(const std::string &path);

// True when `a` and `b` name the same file: the same device and inode when
// both exist, else the same full_path.
bool same_file(const std::string &a, const std::string &b);

#endif
