// The picture formats a file name asks for, by its extension (any case).
#ifndef PLEXAS_GRAPHICS_PICTURE_FORMAT_H
#define PLEXAS_GRAPHICS_PICTURE_FORMAT_H

#include <string>

enum class PictureFormat { kPng, kSvg, kPdf, kPs, kEps, kUnknown };

// ".png", ".svg", ".pdf", ".ps", ".eps"; anything else is kUnknown.
PictureFormat picture_format_of(const std::string &path);

// The extensions accepted, for messages: ".png, .svg, .pdf, .ps or .eps".
extern const char *const kPictureExtensions;

#endif
