// A value typed by a person (an argument, a file name, a field's text) as a
// message shows it: on one line, every control character written as an
// escape (\n, \t, \xHH), and a value longer than `limit` characters cut in
// the middle to its first and last parts with "..." between, so a message
// always fits its line and still shows how the value begins and ends (the
// end of a path names the file).  Bytes of 0x80 and above are kept as they
// are (UTF-8 text stays readable).  No globals.
#ifndef PLEXAS_ENGINE_SHOWN_TEXT_H
#define PLEXAS_ENGINE_SHOWN_TEXT_H

#include <cstddef>
#include <string>

constexpr std::size_t kShownTextLimit = 120;

std::string shown_text(const std::string &value, std::size_t limit = kShownTextLimit);

#endif
