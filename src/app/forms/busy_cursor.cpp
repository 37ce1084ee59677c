/*
 * Pushes the wait cursor on Qt's override stack and pops it at the end, so holders nest.
 */
#include "app/forms/busy_cursor.h"

#include <QApplication>
#include <QCursor>

namespace velmora::app {

BusyCursor::BusyCursor() {
    QApplication::setOverrideCursor(Qt::WaitCursor);
}

BusyCursor::~BusyCursor() {
    QApplication::restoreOverrideCursor();
}

}  // namespace velmora::app
