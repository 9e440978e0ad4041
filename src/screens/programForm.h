#pragma once
// src/screens/ holds every screen that is not a trainer (notice, cover, menu,
// chooser), the bases of the program's windows and the navigation interface
// through which windows reach each other.  It uses the window layer, the
// display layer and the run models.
//
// A window of this program: a window-layer form that reaches the other windows
// and the shared services through the navigation interface.

#include "navigation.h"
#include "spokenTable.h"
#include "winlayer/form.h"

class ProgramForm : public Form {
public:
    ProgramForm(Navigation &navigation, FormHost &host, const QString &name,
                const WindowStyle &style);

    Navigation &navigation() const { return nav; }

    // Told to a screen reader in the language chosen on the cover.
    Spoken spoken(const Control &c) const override;
    QString spokenTitle() const override;
    // The desktop's name for the window: its own, then the program's.
    QString windowTitle() const override;
    // Readies what the window tells a screen reader, ahead of its first show.
    virtual void prepareSpoken() const;

protected:
    // The window's title and the rows for its controls; a base class may add
    // rows that its windows share.
    virtual QString title() const = 0;
    // What the window is, for the task list and the window manager; by
    // default its title.  Empty: the window manager shows the program's name.
    virtual QString windowName() const { return title(); }
    virtual const SpokenRows &spokenRows() const;
    virtual const SpokenRows &sharedRows() const;
    // The index a screen reader gives a control whose name carries a number.
    virtual int spokenIndex(const QString &control, int number) const;

private:
    Navigation &nav;
};
