/*
 * Chooses a format from the file name alone, comparing the lowercased extension exactly; the file
 * is not opened.
 */
#include "graphics/picture_format.h"

#include <cctype>

const char *const kPictureExtensions = ".png, .svg, .pdf, .ps or .eps";

PictureFormat picture_format_of(const std::string &path) {
    // Searching for a slash as well keeps a dot in a directory name from counting: "out.d/fig"
    // stops at the slash and gives kUnknown.
    const size_t dot = path.find_last_of("./");
    if (dot == std::string::npos || path[dot] != '.') return PictureFormat::kUnknown;
    std::string ext;
    for (size_t k = dot + 1; k < path.size(); ++k)
        ext += static_cast<char>(std::tolower(static_cast<unsigned char>(path[k])));
    if (ext == "png") return PictureFormat::kPng;
    if (ext == "svg") return PictureFormat::kSvg;
    if (ext == "pdf") return PictureFormat::kPdf;
    if (ext == "ps") return PictureFormat::kPs;
    if (ext == "eps") return PictureFormat::kEps;
    return PictureFormat::kUnknown;
}
