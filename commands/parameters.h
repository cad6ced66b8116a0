// Accepting the distance settings of Set Parameters (wepsilon, fepsilon,
// furad, in plane units) from their texts.
#ifndef PLEXAS_COMMANDS_PARAMETERS_H
#define PLEXAS_COMMANDS_PARAMETERS_H

#include <string>

// Reads `text` strictly (parse_strict_real: decimal and exponent forms, no
// hexadecimal, no blanks around it) into *setting.  Any other text keeps the
// setting ("holds no number"); so do "nan", "inf", numbers beyond the
// doubles ("is not a finite number") and numbers too large to be written
// back with "%lf" in the item's 100 characters, which would make the item
// show a different number than the one in use.  `shown` is the text as
// the message quotes it (shown_text: one line).  Each refusal, and each change that switches
// weeding or filling off or that reads back as zero, is told in the log, naming the item by
// `label`, quoting the user's text as `shown`, and saying what a negative value means with
// `negative_means`.
void accept_distance(const char *text, const std::string &shown, double *setting, const char *label,
                     const char *negative_means);

// The three distance settings as given, with no log line (plexa-batch's
// checked numbers): writes wepsilon, fepsilon, furad.
void use_distances(double weed, double fill, double fill_radius);

#endif
