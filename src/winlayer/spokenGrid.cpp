/*
 * Offers the table of a form's window (Form::spokenGrid) to Qt accessibility as a Table interface
 * whose children are Cell interfaces, both created around a SpokenGridView that lives on the
 * window. Neither interface keeps the grid: each call fetches it afresh through gridOf, and an
 * empty grid stands in once the view is gone or its form no longer shows on that window. The table
 * creates its cells only when asked, registers them with QAccessible and keeps their ids by
 * position, so the same cell interface comes back each time and is deleted with the table. The
 * marked row is reported as the selection, and every attempt to change the selection is refused.
 */
#include "spokenGrid.h"

#include "form.h"
#include "formSurface.h"
#include "keyboardFocus.h"
#include "readingOrder.h"

#include <QAccessible>
#include <QHash>
#include <QPair>
#include <QWidget>
#include <utility>

namespace {

// An empty SpokenGrid, with no rows or columns, when there is no view or SpokenGridView::form has
// no form for it; callers then find every position out of range.
SpokenGrid gridOf(const SpokenGridView *view) {
    const Form *f = view ? view->form() : nullptr;
    return f ? f->spokenGrid() : SpokenGrid{};
}

// The window's rectangle in global coordinates, from its mapped top-left corner and its size; the
// fallback place for the table and for cells the form gives no place.
QRect windowRect(const SpokenGridView *view) {
    const QWidget *w = view ? view->window() : nullptr;
    return w ? QRect(w->mapToGlobal(QPoint()), w->size()) : QRect();
}

QWindow *nativeWindow(const SpokenGridView *view) {
    return view ? view->window()->windowHandle() : nullptr;
}

// What the table and its cells share: read only, unseen while the window is.
QAccessible::State gridState(const SpokenGridView *view) {
    QAccessible::State s;
    s.readOnly = true;
    // A view that is already gone counts as invisible as well.
    s.invisible = !view || !view->window()->isVisible();
    return s;
}

// One cell: static text that says its heading and value; selected on the
// marked row.
class CellAccessible : public QAccessibleInterface, public QAccessibleTableCellInterface {
public:
    // A cell keeps only its position, so cell (2, 1) names whatever the grid holds at row 2,
    // column 1 when it is asked.
    CellAccessible(SpokenGridView *view, int row, int column)
        : view(view), row(row), column(column) {}

    // Once the grid shrinks or stops being exposed the cell turns invalid instead of reading out
    // of range: cell (5, 0) of a three-row grid is invalid.
    bool isValid() const override {
        const SpokenGrid g = gridOf(view);
        return g.exposed() && row < g.rows.size() && column < g.columns.size();
    }
    QObject *object() const override { return nullptr; }
    QWindow *window() const override { return nativeWindow(view); }
    QAccessibleInterface *parent() const override;
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text t) const override {
        return t == QAccessible::Name ? gridOf(view).cell(row, column) : QString();
    }
    void setText(QAccessible::Text, const QString &) override {}
    // Where the window places the cell, or the whole window.
    QRect rect() const override {
        const Form *f = view ? view->form() : nullptr;
        const QRectF place = f ? f->spokenCellPlace(row, column) : QRectF();
        // An empty place, including the case with no form at all, falls back to the whole window,
        // so onScreen is only reached with a form.
        return place.isEmpty() ? windowRect(view) : onScreen(*f, place);
    }
    QAccessible::Role role() const override { return QAccessible::Cell; }
    QAccessible::State state() const override {
        QAccessible::State s = gridState(view);
        s.selectable = true;
        s.selected = isSelected();
        const Form *f = view ? view->form() : nullptr;
        // The cell can be focused only while KeyboardFocus lets the keyboard reach the table.
        s.focusable = f && KeyboardFocus::tableReachable(*f);
        // Only the active window's focus is the focus.
        const auto *surface = s.focusable ? dynamic_cast<FormSurface *>(view->window()) : nullptr;
        // The keyboard's focused cell holds the column as x and the row as y, so cell (row 3,
        // column 1) matches QPoint(1, 3).
        s.focused = surface && surface->isActiveWindow() &&
                    surface->keyboard().focusedCell() == QPoint(column, row);
        return s;
    }
    // Only the table-cell interface is offered, and GridAccessible::indexOfChild relies on it to
    // recognise its own cells.
    void *interface_cast(QAccessible::InterfaceType t) override {
        return t == QAccessible::TableCellInterface
                   ? static_cast<QAccessibleTableCellInterface *>(this)
                   : nullptr;
    }

    bool isSelected() const override { return gridOf(view).marked == row; }
    // Cells have no header cells; the column headings reach assistive technology through the
    // table's columnDescription.
    QList<QAccessibleInterface *> columnHeaderCells() const override { return {}; }
    QList<QAccessibleInterface *> rowHeaderCells() const override { return {}; }
    int columnIndex() const override { return column; }
    int rowIndex() const override { return row; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface *table() const override;

private:
    // Becomes null when the view object is destroyed, and every helper above checks for that.
    QPointer<SpokenGridView> view;
    int row, column;
};

class GridAccessible : public QAccessibleInterface, public QAccessibleTableInterface {
public:
    explicit GridAccessible(SpokenGridView *v) : view(v) {}
    // Each cell that cellAt registered stays in QAccessible's cache until it is deleted by its id,
    // so the table deletes them all here.
    ~GridAccessible() override {
        for (QAccessible::Id id : std::as_const(cells))
            QAccessible::deleteAccessibleInterface(id);
    }

    bool isValid() const override { return gridOf(view).exposed(); }
    QObject *object() const override { return view; }
    QWindow *window() const override { return nativeWindow(view); }
    QAccessibleInterface *parent() const override {
        return view ? QAccessible::queryAccessibleInterface(view->window()) : nullptr;
    }
    QAccessibleInterface *child(int i) const override {
        const int columns = columnCount();
        // Children run row by row: with 4 columns, index 9 is row 2, column 1, and a grid with no
        // columns has no children, which also avoids dividing by zero.
        return columns ? cellAt(i / columns, i % columns) : nullptr;
    }
    int childCount() const override { return rowCount() * columnCount(); }
    int indexOfChild(const QAccessibleInterface *c) const override {
        // tableCellInterface is not const, hence the cast. Only a cell whose table is this
        // interface gets an index, the reverse of child: row 2, column 1 with 4 columns gives 9.
        auto *cell = c ? const_cast<QAccessibleInterface *>(c)->tableCellInterface() : nullptr;
        return cell && cell->table() == this
                   ? cell->rowIndex() * columnCount() + cell->columnIndex()
                   : -1;
    }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text t) const override {
        return t == QAccessible::Name ? gridOf(view).name : QString();
    }
    void setText(QAccessible::Text, const QString &) override {}
    // Around its cells, where the window places them.
    QRect rect() const override {
        // The union of every cell's rectangle; one cell without a place of its own widens it to
        // the whole window, and a table with no cells takes the window's rectangle.
        QRect all;
        for (int row = 0; row < rowCount(); ++row)
            for (int column = 0; column < columnCount(); ++column)
                all |= cellAt(row, column)->rect();
        return all.isEmpty() ? windowRect(view) : all;
    }
    QAccessible::Role role() const override { return QAccessible::Table; }
    QAccessible::State state() const override { return gridState(view); }
    void *interface_cast(QAccessible::InterfaceType t) override {
        return t == QAccessible::TableInterface ? static_cast<QAccessibleTableInterface *>(this)
                                                : nullptr;
    }

    QAccessibleInterface *caption() const override { return nullptr; }
    QAccessibleInterface *summary() const override { return nullptr; }
    QAccessibleInterface *cellAt(int row, int column) const override {
        // Negative or out-of-range positions yield null, so a cell is never created outside the
        // current grid.
        if (row < 0 || column < 0 || row >= rowCount() || column >= columnCount())
            return nullptr;
        const QPair<int, int> at{row, column};
        auto found = cells.constFind(at);
        // The first request creates and registers the cell and stores its id, and later requests
        // return that same interface; cells of rows that have since disappeared stay in the hash
        // and report themselves invalid.
        if (found == cells.constEnd())
            found = cells.insert(at, QAccessible::registerAccessibleInterface(
                                         new CellAccessible(view, row, column)));
        return QAccessible::accessibleInterface(*found);
    }
    // Either every cell of the marked row or none: 0 or columnCount().
    int selectedCellCount() const override { return selectedRowCount() * columnCount(); }
    QList<QAccessibleInterface *> selectedCells() const override {
        QList<QAccessibleInterface *> all;
        for (int row : selectedRows())
            for (int column = 0; column < columnCount(); ++column)
                all << cellAt(row, column);
        return all;
    }
    QString columnDescription(int column) const override {
        return gridOf(view).columns.value(column);
    }
    QString rowDescription(int) const override { return {}; }
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return int(selectedRows().size()); }
    int columnCount() const override { return int(gridOf(view).columns.size()); }
    int rowCount() const override { return int(gridOf(view).rows.size()); }
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override {
        const SpokenGrid g = gridOf(view);
        // At most one row: a mark of -1 or one past the last row selects nothing.
        return g.marked >= 0 && g.marked < g.rows.size() ? QList<int>{g.marked} : QList<int>{};
    }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int row) const override { return selectedRows().contains(row); }
    // The marked row is the window's to set.
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    // Nothing needs updating, because every answer reads the grid again.
    void modelChange(QAccessibleTableModelChangeEvent *) override {}

private:
    QPointer<SpokenGridView> view;
    mutable QHash<QPair<int, int>, QAccessible::Id> cells;
};

QAccessibleInterface *CellAccessible::parent() const {
    return table();
}

// The table is found by asking for the view object's interface, which GridAccessible::object also
// returns; null once the view is gone.
QAccessibleInterface *CellAccessible::table() const {
    return view ? QAccessible::queryAccessibleInterface(view.data()) : nullptr;
}

} // namespace

// Parented to the window, so it is destroyed along with it.
SpokenGridView::SpokenGridView(QWidget *w, Form &f) : QObject(w), shownOn(w), shown(&f) {
    setObjectName(QStringLiteral("table"));
}

const Form *SpokenGridView::form() const {
    // Null once the form is destroyed or is shown on another window, and the table then reads as
    // empty.
    return shown && shown->window() == shownOn ? shown.data() : nullptr;
}

// Each call returns a new interface, for the factory to hand over to QAccessible.
QAccessibleInterface *gridAccessible(SpokenGridView *view) {
    return new GridAccessible(view);
}
