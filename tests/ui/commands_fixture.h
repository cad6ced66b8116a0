// Helpers for driving the commands through the real windows.
#ifndef PLEXAS_TESTS_UI_COMMANDS_FIXTURE_H
#define PLEXAS_TESTS_UI_COMMANDS_FIXTURE_H

#include <QString>

#include <string>

#include "engine/complex.h"

class Surface;

// The Goings on text written since the mark was made.
class LogMark {
  public:
    LogMark();
    std::string added() const;

  private:
    std::size_t start_;
};

// Replaces a text or whole-number field's contents by typing, as the user does.
void type_into(const char *field, const QString &text);
// Sets a numeric field (spin box or whole-number field) as an edit by the user does: the field's
// change signal runs.
void set_number(const char *field, int value);
// The text of a line edit, label or whole-number field found by objectName.
QString text_of(const char *name);
// The value of a numeric field found by objectName.
int number_of(const char *name);

// Clicks the main canvas `ms` milliseconds from now, as a user stopping a
// Julia drawing does (the drawing's poll runs the timer).
void click_canvas_after(int ms);

// The last "C = x + i y" or "C = x - i y" of a log text; false if none.
bool last_C(const std::string &log, complex *c);
// Pixels of the surface that are not background.
long ink_pixels(const Surface *surface);
// How many times `part` occurs in `text`.
int occurrences(const std::string &text, const std::string &part);

#endif
