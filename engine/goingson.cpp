/*
 * Routes log text through one replaceable sink. Formatted messages pass through strng to
 * goingson_append, which records whether the text ends in a newline and then calls the current
 * sink with its context. A mute object swaps in a sink that discards text and puts the saved state
 * back on destruction. The sink, context, flag and buffer are globals shared by all callers.
 */
#include "engine/goingson.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>

char strng[kStrngSize];

namespace {

std::string memory_log;

// Short of memory the text is dropped rather than the process.
void memory_sink(const char *text, void *) {
    try {
        memory_log += text;
    } catch (...) {}
}

constexpr GoingsOnSink kStartSink = memory_sink;
constexpr bool kStartAtLineStart = true;

GoingsOnSink current_sink = kStartSink;
void *current_context = nullptr;
bool at_line_start = kStartAtLineStart;

}  // namespace

void goingson_append(const char *text) {
    if (text == nullptr) return;
    size_t n = std::strlen(text);
    // Empty text still reaches the sink but leaves the flag alone, since it neither ends nor
    // starts a line.
    if (n > 0) at_line_start = text[n - 1] == '\n';
    current_sink(text, current_context);
}

void goingson_printf(const char *fmt, ...) {
    // Formatted into a local buffer first: a caller may pass strng itself as
    // an argument, and vsnprintf must not write over its own input.
    char buffer[kStrngSize];
    va_list args;
    va_start(args, fmt);
    int n = std::vsnprintf(buffer, sizeof buffer, fmt, args);
    va_end(args);
    // A negative count means formatting failed; the message then becomes empty text.
    if (n < 0) buffer[0] = '\0';
    std::memcpy(strng, buffer, sizeof buffer);
    goingson_append(strng);
}

void goingson_set_sink(GoingsOnSink sink, void *context) {
    if (sink == nullptr) {
        current_sink = kStartSink;
        current_context = nullptr;
        return;
    }
    current_sink = sink;
    current_context = context;
}

void goingson_stdout_sink(const char *text, void *) {
    std::fputs(text, stdout);
}

const std::string &goingson_memory() {
    return memory_log;
}

bool goingson_at_line_start() {
    return at_line_start;
}

void goingson_reset() {
    memory_log.clear();
    std::memset(strng, 0, sizeof strng);
    current_sink = kStartSink;
    current_context = nullptr;
    at_line_start = kStartAtLineStart;
}

namespace {
void discard_sink(const char *, void *) {}
}  // namespace

// Mutes nest when destroyed in reverse order of creation, each restoring what it found; a sink set
// in between is dropped at that point.
GoingsOnMute::GoingsOnMute()
    : sink_(current_sink), context_(current_context), at_line_start_(at_line_start) {
    std::memcpy(strng_, strng, sizeof strng_);
    current_sink = discard_sink;
    current_context = nullptr;
}

GoingsOnMute::~GoingsOnMute() {
    current_sink = sink_;
    current_context = context_;
    at_line_start = at_line_start_;
    std::memcpy(strng, strng_, sizeof strng_);
}
