#pragma once
// The table a window shows (Form::spokenGrid), to assistive technology: a table
// among the window's children whose cells say their column's heading and their
// value, the marked row selected.  It reads the window each time it is asked,
// so it follows the window's controls as they change.

#include <QObject>
#include <QPointer>

class Form;
class QAccessibleInterface;
class QWidget;

class SpokenGridView : public QObject {
    Q_OBJECT
public:
    SpokenGridView(QWidget *window, Form &form);
    QWidget *window() const { return shownOn; }
    // The window's form while it is the one shown there.
    const Form *form() const;

private:
    QWidget *shownOn;
    QPointer<Form> shown;
};

// The table's interface, for the accessibility factory.
QAccessibleInterface *gridAccessible(SpokenGridView *view);
