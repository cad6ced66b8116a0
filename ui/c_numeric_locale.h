// Numbers in the windows' texts are read and written with a decimal point,
// whatever LC_NUMERIC the desktop session sets (Qt adopts the environment's
// locale at start-up, and sscanf/snprintf follow it).
#ifndef PLEXAS_UI_C_NUMERIC_LOCALE_H
#define PLEXAS_UI_C_NUMERIC_LOCALE_H

#include <locale.h>
#include <clocale>

// For the guard's lifetime this thread formats and parses numbers in the
// "C" locale; the thread's previous locale is restored afterwards.
class CNumericLocale {
  public:
    CNumericLocale()
        : c_locale_(newlocale(LC_NUMERIC_MASK, "C", static_cast<locale_t>(nullptr))),
          previous_(c_locale_ ? uselocale(c_locale_) : static_cast<locale_t>(nullptr)) {}
    ~CNumericLocale() {
        if (c_locale_) {
            uselocale(previous_);
            freelocale(c_locale_);
        }
    }
    CNumericLocale(const CNumericLocale &) = delete;
    CNumericLocale &operator=(const CNumericLocale &) = delete;

  private:
    locale_t c_locale_;
    locale_t previous_;
};

#endif
