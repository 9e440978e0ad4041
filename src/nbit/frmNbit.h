#pragma once
// The n-bit ripple-carry trainer.

#include "app/fullScreenForm.h"

class frmNbit : public FullScreenForm {
public:
    explicit frmNbit(Program &program);

protected:
    QList<Design> layout() const override;
};
