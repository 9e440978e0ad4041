#pragma once
// The one-bit full-adder trainer.

#include "app/fullScreenForm.h"

class frmBitbat : public FullScreenForm {
public:
    explicit frmBitbat(Program &program);

protected:
    QList<Design> layout() const override;
};
