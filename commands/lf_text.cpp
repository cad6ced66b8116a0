// "%lf" reading and writing of the distance settings.
#include "commands/lf_text.h"

#include <cstdio>

bool lf_scan(const char *text, double *value) {
    if (text == nullptr) return false;
    double read = 0.0;
    if (std::sscanf(text, "%lf", &read) != 1) return false;
    *value = read;
    return true;
}

std::string lf_format(double value) {
    char buffer[kLfTextSize];
    std::snprintf(buffer, sizeof buffer, "%lf", value);
    return buffer;
}

bool lf_fits(double value) {
    // With no buffer snprintf only returns the length needed, without the terminating zero, so 99
    // characters fit and 100 do not.
    return std::snprintf(nullptr, 0, "%lf", value) < kLfTextSize;
}
