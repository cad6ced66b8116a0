// plexa: the Plexas workbench.
#include "qtkit/third_party_leaks.h"
#include "ui/plexa_app.h"

#include <QApplication>

// Leaks of the libraries beneath Qt are theirs; the leak checker passes them.
extern "C" const char *__lsan_default_suppressions() {
    return kThirdPartyLeaks;
}

int main(int argc, char **argv) {
    // Qt takes its own options out of the command line; what is left may name
    // a session to open.
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Plexas"));
    QApplication::setDesktopFileName(QStringLiteral("plexa"));
    plexa_startup(argc, argv);
    app.exec();
    plexa_shutdown();
    return 0;
}
