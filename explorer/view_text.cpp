/*
 * Writes a view as text and parses it back. Parsing walks one pointer through the string, each
 * number consuming its own delimiter, then checks the ranges and stores the results only once
 * everything has passed.
 */
#include "explorer/view_text.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "engine/limits.h"
#include "engine/strict_number.h"

std::string view_text(complex center, double radius) {
    return "(" + shortest_real_text(center.x) + "," + shortest_real_text(center.y) + ") " +
           shortest_real_text(radius);
}

namespace {

void skip_blanks(const char *&p) {
    while (*p == ' ' || *p == '\t') ++p;
}

// A number at p followed (after blanks) by `end` (0: the end of the text).
bool read_number(const char *&p, char end, double *value) {
    skip_blanks(p);
    char *after = nullptr;
    // strtod does not clear errno on success, so a stale ERANGE would reject a good number.
    errno = 0;
    const double v = std::strtod(p, &after);
    // after == p means no number was read; strtod also accepts "inf" and "nan", which isfinite
    // turns away.
    if (after == p || errno == ERANGE || !std::isfinite(v)) return false;
    p = after;
    skip_blanks(p);
    if (*p != end) return false;
    // The closing NUL is not stepped over, so p stays on the end of the text.
    if (end != '\0') ++p;
    *value = v;
    return true;
}

}  // namespace

bool parse_view_text(const std::string &text, complex *center, double *radius, std::string *why) {
    const char *p = text.c_str();
    double x = 0, y = 0, r = 0;
    skip_blanks(p);
    // Each call starts where the one before left p, and the first failure stops the reading; on
    // empty text nothing past the NUL is read.
    const bool shaped = *p++ == '(' && read_number(p, ',', &x) && read_number(p, ')', &y) &&
                        read_number(p, '\0', &r);
    std::string reason;
    // The length comparison catches a NUL inside the string, which would end the parse early and
    // hide the text after it.
    if (!shaped || text.size() != std::char_traits<char>::length(text.c_str()))
        reason = "expected (X,Y) R: the centre's two coordinates and the half-side, three numbers";
    else if (std::fabs(x) > kMaxViewExtent || std::fabs(y) > kMaxViewExtent)
        reason = "the centre's coordinates lie within -1000000 .. 1000000";
    else if (!(r > 0) || r > kMaxViewExtent)
        reason = "the half-side is a positive number of at most 1000000";
    if (!reason.empty()) {
        if (why) *why = reason;
        return false;
    }
    *center = {x, y};
    *radius = r;
    return true;
}
