// The busy pointer shown while a command computes.
#ifndef PLEXAS_QTKIT_BUSY_POINTER_H
#define PLEXAS_QTKIT_BUSY_POINTER_H

#include <QApplication>
#include <QCursor>

// Shows the wait cursor over every window of the program for the guard's
// lifetime (the pointer may rest on the panel button that was pressed), then
// gives each window and canvas its own pointer again.  Guards nest.
class BusyPointer {
  public:
    BusyPointer() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~BusyPointer() { QApplication::restoreOverrideCursor(); }
    BusyPointer(const BusyPointer &) = delete;
    BusyPointer &operator=(const BusyPointer &) = delete;
};

#endif
