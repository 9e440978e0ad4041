#include "doubleClick.h"

#include "formSurface.h"

#include <QApplication>
#include <QMouseEvent>
#include <QStyleHints>

namespace doubleClick {

namespace {

class SecondPress : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *e) override {
        const QEvent::Type type = e->type();
        if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonDblClick &&
            type != QEvent::MouseButtonRelease)
            return false;
        auto *widget = qobject_cast<QWidget *>(watched);
        if (!widget || !dynamic_cast<FormSurface *>(widget->window()))
            return false;
        const auto *m = static_cast<QMouseEvent *>(e);
        if (type != QEvent::MouseButtonRelease)
            return !pressActs(*m);
        if (m->button() != swallowedButton)
            return false;
        swallowedButton = Qt::NoButton;
        return true;
    }

private:
    // Whether a press acts; the same press met again (passed on to a parent
    // widget, or as the double-click event that follows it) gets the same answer.
    bool pressActs(const QMouseEvent &m) {
        if (m.timestamp() == decidedAt && m.button() == decidedButton)
            return decision;
        decidedAt = m.timestamp();
        decidedButton = m.button();
        const QStyleHints *hints = QGuiApplication::styleHints();
        const QPointF moved = m.globalPosition() - firstAt;
        const bool second =
            m.button() == firstButton &&
            m.timestamp() - firstTime < quint64(hints->mouseDoubleClickInterval()) &&
            qMax(qAbs(moved.x()), qAbs(moved.y())) <= hints->mouseDoubleClickDistance();
        if (second) {
            firstButton = Qt::NoButton; // a third press starts anew
            swallowedButton = m.button();
        } else {
            firstButton = m.button();
            firstTime = m.timestamp();
            firstAt = m.globalPosition();
        }
        decision = !second;
        return decision;
    }

    Qt::MouseButton firstButton = Qt::NoButton; // of the last press that acted
    quint64 firstTime = 0;
    QPointF firstAt;
    quint64 decidedAt = 0;
    Qt::MouseButton decidedButton = Qt::NoButton;
    bool decision = true;
    Qt::MouseButton swallowedButton = Qt::NoButton; // whose release is swallowed too
};

} // namespace

void actOnce() {
    static const bool watching = (qApp->installEventFilter(new SecondPress(qApp)), true);
    Q_UNUSED(watching);
}

} // namespace doubleClick
