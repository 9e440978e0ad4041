#pragma once
// The keyboard on a window: Tab and Shift+Tab go through the controls a person
// can click, in reading order; Space and Enter press the focused one as a
// click would; Escape presses the window's back control.  A ring marks the
// focused control while the keyboard is in use, and goes as soon as the mouse
// is.
//
// Moving the focus onto a control is moving the pointer onto it: whatever
// hovering shows, the focus shows too, and the focus then stands on the
// control that the hovering brought out at that spot.
//
// The focus is never lost: a control disabled while it has the focus keeps it
// (the window takes the keys it passes on) and is said again once it is
// enabled with a new name; a window reached from the keyboard starts on its
// first control (or the one it names); a window shown with nothing focused
// before any key starts on the one it names, with no ring and no hovering, so
// that a screen reader hears it and the first key goes on from it; a window
// the keyboard comes back to announces the control that has the focus.  In a
// frame of options the arrows choose the option, and the focus goes with the
// choice.  A window that appears is told active to a screen reader before
// the control that has the focus in it, which then says the window's name
// first.
//
// A window whose table lets the keyboard in (Form::spokenCellPlace) has it as
// one more stop, after its controls: there the focus stands on a cell, the
// arrows move it from cell to cell, each cell is announced as it gets it, and
// Space or Enter does what a click on the cell does.

#include <QColor>
#include <QList>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QString>
#include <optional>

class Control;
class Form;
class FormSurface;
class QKeyEvent;
class QWidget;

class KeyboardFocus : public QObject {
public:
    KeyboardFocus(FormSurface &surface, Form &form);

    // The control that has the focus, if any.
    Control *focused() const;
    // The cell of the window's table that has the focus (column, row), if any.
    std::optional<QPoint> focusedCell() const;
    // Tab (forward) or Shift+Tab; true when the key was used.
    bool move(bool forward);
    // Space, Enter, Escape and the arrows; true when the key was used.
    bool keyPress(QKeyEvent *e);
    // Where the focus ring stands on the window; empty while it is not shown.
    QRect ringRect() const;
    // The colours the ring is drawn in: its edges' and its middle's.
    static QList<QColor> ringColours();
    // Puts the ring where the focus stands now: the window was scaled anew.
    void placeRing();

    // Whether the keyboard can reach the control now.
    static bool reachable(const Control &c);
    // Whether it can go into the window's table now.
    static bool tableReachable(const Form &f);
    // What a key press or an assistive technology's press does: the pointer
    // comes over the control, then whatever is there is clicked.
    static bool press(Form &form, const QString &name);

protected:
    bool eventFilter(QObject *watched, QEvent *e) override;

private:
    Form *live() const;
    void focusOn(Control &c);
    void focusCell(QPoint cell);
    bool moveCell(int key);
    void announceCell();
    void follow(Control *c);
    void passKeyboardOn();
    void keptFocusBack(QWidget *w);
    void windowActivated();
    void tellActivated();
    bool chooseOption(Control &option, bool forward);
    void announce(Control &c);

    FormSurface &surface;
    QPointer<Form> form;
    QString current;
    bool inTable = false; // the table has the focus, on that cell
    QPoint cell;
    QPointer<Control> watched;
    bool shownAnew = false;      // shown and not yet activated since
    bool moveKeyPressed = false; // a Tab or an arrow, on its way to the window
    QWidget *ring;
};
