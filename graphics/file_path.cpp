#include "graphics/file_path.h"

#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <cstdlib>
#include <vector>

namespace {

std::string working_folder() {
    std::vector<char> buffer(PATH_MAX);
    if (::getcwd(buffer.data(), buffer.size()) == nullptr) return ".";
    return buffer.data();
}

// The folder with links and dots resolved, or empty when it does not exist.
std::string resolved(const std::string &folder) {
    char *real = ::realpath(folder.c_str(), nullptr);
    if (real == nullptr) return "";
    std::string result = real;
    std::free(real);
    return result;
}

}  // namespace

std::string full_path(const std::string &path) {
    if (path.empty()) return path;
    const std::string absolute = path[0] == '/' ? path : working_folder() + "/" + path;
    const std::string::size_type slash = absolute.find_last_of('/');
    std::string name = absolute.substr(slash + 1);
    std::string folder = absolute.substr(0, slash);
    // "x/." and "x/.." name a folder, not a file in it: resolve them whole.
    if (name == "." || name == "..") {
        folder = absolute;
        name.clear();
    }
    const std::string real = resolved(folder.empty() ? "/" : folder);
    if (real.empty()) return absolute;
    if (name.empty()) return real;
    return real == "/" ? "/" + name : real + "/" + name;
}

bool same_file(const std::string &a, const std::string &b) {
    struct stat sa, sb;
    if (::stat(a.c_str(), &sa) == 0 && ::stat(b.c_str(), &sb) == 0)
        return sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
    return full_path(a) == full_path(b);
}
