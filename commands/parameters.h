// Accepting the distance settings of Set Parameters (wepsilon, fepsilon,
// furad, in plane units) from their texts.
#ifndef PLEXAS_COMMANDS_PARAMETERS_H
#define PLEXAS_COMMANDS_PARAMETERS_H

#include <string>

// Reads `text` with "%lf" (in the thread's locale; the caller chooses "C")
// into *setting.  Text with no number keeps the setting (as sscanf would);
// so do "nan", "inf" and numbers too large to be written back in the item's
// 100 characters, which would make the item show a different number than the
// one in use.  Each refusal, and each change that switches weeding or
// filling off or that reads back as zero, is told in the log, naming the
// item by `label`, quoting the user's text as `shown`, and saying what a
// negative value means with `negative_means`.
void accept_distance(const char *text, const std::string &shown, double *setting, const char *label,
                     const char *negative_means);

// The three distance settings as given, with no log line (plexa-batch's
// checked numbers): writes wepsilon, fepsilon, furad.
void use_distances(double weed, double fill, double fill_radius);

#endif
