// Memory that the system libraries beneath Qt keep for the life of the
// process and never free (fontconfig's cache, D-Bus's connection data).  It
// is theirs, not ours: programs and tests built with the leak checker hand
// this list to it from their __lsan_default_suppressions hook.
#ifndef PLEXAS_QTKIT_THIRD_PARTY_LEAKS_H
#define PLEXAS_QTKIT_THIRD_PARTY_LEAKS_H

constexpr const char *kThirdPartyLeaks =
    "leak:libfontconfig.so\n"
    "leak:libdbus-1.so\n";

#endif
