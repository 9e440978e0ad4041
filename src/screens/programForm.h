#pragma once
// src/screens/ holds every screen that is not a trainer (notice, cover, menu,
// chooser) and the bases of the program's windows.  It uses the window layer,
// the display layer and, through the program object, the other screens.
//
// A window of this program: a window-layer form that knows the program object,
// through which the screens reach each other and the shared services.

#include "winlayer/form.h"

class Program;

class ProgramForm : public Form {
public:
    ProgramForm(Program &program, const QString &name, const WindowStyle &style);

    Program &program() const { return prog; }

private:
    Program &prog;
};
