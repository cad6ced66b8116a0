// The Goings on log: the program's append-only text log.
//
// Messages begin with their own newline.  The engine only appends; where the
// text goes is decided by the current sink: a memory buffer (the default, used
// by tests), standard output (plexa-batch) or the Goings on window (plexa).
#ifndef PLEXAS_ENGINE_GOINGSON_H
#define PLEXAS_ENGINE_GOINGSON_H

#include <string>

// The shared 300-character message buffer.
constexpr int kStrngSize = 300;
extern char strng[kStrngSize];

// A sink receives every appended text, whole, in order.
using GoingsOnSink = void (*)(const char *text, void *context);

// Hands text to the current sink.  A null text is ignored.
void goingson_append(const char *text);
// Formats into `strng` (bounded: a longer result is cut at 299 characters)
// and appends it.
void goingson_printf(const char *fmt, ...) __attribute__((format(printf, 1, 2)));

// Replaces the sink; a null sink restores the memory sink.
void goingson_set_sink(GoingsOnSink sink, void *context);
// Ready-made sink that writes to standard output (context ignored).
void goingson_stdout_sink(const char *text, void *context);

// True when nothing has been appended since the last reset or the last text
// appended ended with a newline.  The few messages that end with their
// newline (Mark Orbit's lines) use it so as not to run on from the last
// message's final line.
bool goingson_at_line_start();

// Everything appended to the memory sink since the last reset.
const std::string &goingson_memory();
// Empties the memory buffer and `strng`, and restores the memory sink.
void goingson_reset();

// While one is alive nothing appended reaches any sink (for engine work done
// on the side, such as a refined centre for a caller that is not the
// user's plexa); at its end the sink, `strng` and the line-start state are
// what they were.
class GoingsOnMute {
  public:
    GoingsOnMute();
    ~GoingsOnMute();
    GoingsOnMute(const GoingsOnMute &) = delete;
    GoingsOnMute &operator=(const GoingsOnMute &) = delete;

  private:
    GoingsOnSink sink_;
    void *context_;
    bool at_line_start_;
    char strng_[kStrngSize];
};

#endif
