#pragma once
// The window's controls as assistive technology sees them.  The painted
// controls get an accessible interface each, as children of the window's,
// with the role, name and value their window gives them (Form::spoken), in
// reading order beside the real widgets; a change of a control's name or value
// and a control that shows or hides are announced.  Pictures that only
// decorate are given no role and stay unseen.

#include <QHash>
#include <QObject>
#include <QPointer>

#include "spoken.h"

class Control;
class Form;
class FormSurface;

// The shown controls a screen reader finds on the window, in reading order:
// those given a role, and the widgets that stand on the window itself.
QList<Control *> exposedControls(const Form &form);

class SpokenControls : public QObject {
public:
    SpokenControls(FormSurface &surface, Form &form);

protected:
    bool eventFilter(QObject *watched, QEvent *e) override;

private:
    Form *live() const;
    void nameWindow();
    void changed(Control *c);

    FormSurface &surface;
    QPointer<Form> form;
    bool watching = false;
    QHash<const Control *, Spoken> said;
};
