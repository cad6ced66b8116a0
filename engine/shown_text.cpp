#include "engine/shown_text.h"

#include <cstdio>
#include <vector>

namespace {

// How one character of the value shows: an escape for a control character,
// the byte itself otherwise.
std::string shown_unit(unsigned char c) {
    switch (c) {
        case '\n':
            return "\\n";
        case '\t':
            return "\\t";
        case '\r':
            return "\\r";
        case '\\':
            return "\\\\";
        default:
            break;
    }
    if (c < 0x20 || c == 0x7f) {
        char hex[5];
        std::snprintf(hex, sizeof hex, "\\x%02x", c);
        return hex;
    }
    return std::string(1, static_cast<char>(c));
}

// The value as units that a cut may not split: escapes, and UTF-8
// sequences (a lead byte with its continuation bytes).
std::vector<std::string> shown_units(const std::string &value) {
    std::vector<std::string> units;
    for (unsigned char c : value) {
        if ((c & 0xC0) == 0x80 && !units.empty() &&
            (static_cast<unsigned char>(units.back()[0]) & 0x80) != 0)
            units.back() += static_cast<char>(c);
        else
            units.push_back(shown_unit(c));
    }
    return units;
}

}  // namespace

std::string shown_text(const std::string &value, std::size_t limit) {
    std::vector<std::string> units = shown_units(value);
    std::size_t total = 0;
    for (const std::string &u : units) total += u.size();
    std::string whole;
    if (total <= limit || limit < 8) {
        whole.reserve(total);
        for (const std::string &u : units) whole += u;
        return whole;
    }
    const std::size_t keep = limit - 3;
    std::size_t head_budget = keep / 2, tail_budget = keep - keep / 2;
    std::string head, tail;
    for (std::size_t i = 0; i < units.size() && head.size() + units[i].size() <= head_budget; ++i)
        head += units[i];
    std::size_t tail_size = 0, first = units.size();
    while (first > 0 && tail_size + units[first - 1].size() <= tail_budget)
        tail_size += units[--first].size();
    for (std::size_t i = first; i < units.size(); ++i) tail += units[i];
    return head + "..." + tail;
}
