/*
 * Leaves the running event loop with exit status zero.
 */
#include "ending.h"

#include <QCoreApplication>

void QuitEnding::endProgram() {
    QCoreApplication::exit(0);
}
