#include "tests/qtkit/qtkit_fixture.h"

#include <QApplication>

#include <cstdlib>

#include "qtkit/third_party_leaks.h"

// Leaks of the libraries beneath Qt (fontconfig keeps its caches until the
// process ends, and the application object is never destroyed) are theirs.
extern "C" const char *__lsan_default_suppressions() {
    return kThirdPartyLeaks;
}

void ensure_application() {
    if (QApplication::instance() != nullptr) return;
    static int argc = 1;
    static char name[] = "qt_widget_tests";
    static char *argv[] = {name, nullptr};
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    new QApplication(argc, argv);
}
