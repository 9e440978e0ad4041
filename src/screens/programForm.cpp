#include "programForm.h"

#include "app/program.h"

ProgramForm::ProgramForm(Program &program, const QString &name, const WindowStyle &style)
    : Form(program, name, style), prog(program) {}
