// The explorer's view as the text of its "Window:" field, and back.
//
// The text is "(X,Y) R": the centre X + iY and the half-side R in plane
// units, each in the shortest form that reads back as the same double
// (shortest_real_text), so the text is short and reading it back gives the
// same doubles bit for bit.
#ifndef PLEXAS_EXPLORER_VIEW_TEXT_H
#define PLEXAS_EXPLORER_VIEW_TEXT_H

#include <string>

#include "engine/complex.h"

std::string view_text(complex center, double radius);

// Reads "(X,Y) R" (blanks allowed around each part, C-locale numbers).
// True, with *center and *radius set, for three finite numbers with the
// centre's coordinates within +-kMaxViewExtent and 0 < R <= kMaxViewExtent;
// otherwise false, nothing written, and *why (if not null) says what is
// wrong in words fit for the log.
bool parse_view_text(const std::string &text, complex *center, double *radius, std::string *why);

#endif
