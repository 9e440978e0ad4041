#pragma once
// The style shows which control has the focus only once the keyboard has
// moved the focus in its window (Qt::WA_KeyboardFocusChange).  Before that,
// taking the focus changes no pixel of a control, yet Qt would repaint it:
// a window given the keyboard as it appears would paint a second time, and
// its last pixel would come one round trip to the display later.

#include <QFocusEvent>
#include <QWidget>

template <typename Widget>
class QuietFocus : public Widget {
public:
    using Widget::Widget;

protected:
    void focusInEvent(QFocusEvent *e) override {
        if (this->window()->testAttribute(Qt::WA_KeyboardFocusChange))
            Widget::focusInEvent(e);
    }
};
