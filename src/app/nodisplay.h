#pragma once
// Opening the application where there may be no display: Qt ends the process
// with an abort (and a core file) when no platform can show its windows.  Here
// that is one line on standard error and exit status 1.

#include <QApplication>
#include <memory>

// The application; does not return when Qt finds no display.  What Qt says
// while it opens is passed on once it has opened.
std::unique_ptr<QApplication> openApplication(int &argc, char **argv);
