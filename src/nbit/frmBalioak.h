#pragma once
// The timing chart: one row per adder stage, at the times 2, 4, ..., 16, with
// the sum bits and the carries known at that time.  A view of the ripple run's
// chart rows: it loads to show them as the run fills, grows and resets them,
// shows when the run opens it and has no steps of its own.

#include "screens/programForm.h"

#include <QCoreApplication>

class RippleRun;

class frmBalioak : public ProgramForm {
    Q_DECLARE_TR_FUNCTIONS(frmBalioak)
public:
    frmBalioak(Navigation &navigation, FormHost &host, RippleRun &run);

    // The control arrays, by index: time labels lb(1..8), sum cells lbl(1..8),
    // carry cells lblC(1..8), row rules ln(0..8), column rules zu(0..1).
    Control &lb(int k) { return ctl(item("lb", k)); }
    Control &lbl(int k) { return ctl(item("lbl", k)); }
    Control &lblC(int k) { return ctl(item("lblC", k)); }
    Control &ln(int k) { return ctl(item("ln", k)); }
    Control &zu(int k) { return ctl(item("zu", k)); }

    static QString item(const char *array, int index) {
        return QStringLiteral("%1(%2)").arg(QLatin1String(array)).arg(index);
    }

    // The heading and the row cells set their words in the chart's columns.
    bool paintControl(QPainter &p, const Control &c) override;
    std::optional<QRectF> inkPixels(const Control &c) const override;
    // Put away as a click on it does: the animation goes on filling it, and
    // the result row's header brings it back whole.
    void closedFromOutside() override { hide(); }
    // The rows shown, as a table with the chosen width's columns: the time,
    // then S0 to S(n-1), then C0 to C(n-1).
    SpokenGrid spokenGrid() const override;
    // Each cell's value, in its row, in the middle of its column: the keyboard
    // goes into the table.
    QRectF spokenCellPlace(int row, int column) const override;

protected:
    QList<Design> layout() const override;
    void Form_Load() override;
    // What the rows showed goes with the controls.
    void Form_Unload() override;
    QString title() const override;

private:
    void showRows();

    RippleRun &ripple;
};
