#pragma once
// The window's controls as assistive technology sees them.  The painted
// controls get an accessible interface each, as children of the window's,
// with the role, name and value their window gives them (Form::spoken), in
// reading order beside the real widgets; a change of a control's name or state
// and a control that shows or hides are announced.  Pictures that only
// decorate are given no role and stay unseen.  The window's news (a result, a
// finished step) is a notification that shows each time there is news, so that
// it is said wherever the focus is.  The window's table says when its rows or
// columns change and when its marked row moves.

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QWidget>

#include "spoken.h"

class Control;
class Form;
class FormSurface;

// The shown controls a screen reader finds on the window, in reading order:
// those given a role, and the widgets that stand on the window itself.
QList<Control *> exposedControls(const Form &form);

// The window's latest news, as a notification among its children.
class SpokenNews : public QObject {
    Q_OBJECT
public:
    explicit SpokenNews(QWidget *window);
    QWidget *window() const { return shownOn; }
    QString text;

private:
    QWidget *shownOn;
};

class SpokenControls : public QObject, public QAccessible::ActivationObserver {
public:
    SpokenControls(FormSurface &surface, Form &form);
    ~SpokenControls() override;

protected:
    bool eventFilter(QObject *watched, QEvent *e) override;
    // A screen reader that starts while the window shows gets it named whole.
    void accessibilityActiveChanged(bool active) override;

private:
    Form *live() const;
    void nameWindow();
    void changed(Control *c);
    void sayFocusedAnew(QWidget *w);
    void tellNews();
    void tellGrid();

    FormSurface &surface;
    QPointer<Form> form;
    bool watching = false;
    bool newsDue = false;
    SpokenNews *news;
    QObject *grid;
    SpokenGrid gridSaid;
    QHash<const Control *, Spoken> said;
};
