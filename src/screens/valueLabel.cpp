/*
 * Shows a value label with its caption, or hides it and resets its caption to "0", setting the
 * caption while the label is hidden.
 */
#include "valueLabel.h"

#include "winlayer/control.h"

void showValueLabel(Control &label, bool shown, const QString &value) {
    if (shown) {
        label.setCaption(value);
        label.setVisible(true);
    } else {
        label.setVisible(false);
        label.setCaption(QStringLiteral("0"));
    }
}
