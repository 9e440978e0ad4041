#pragma once
// The timing chart of sums and carries over time.

#include "app/form.h"

class frmBalioak : public Form {
public:
    explicit frmBalioak(Program &program);

protected:
    QList<Design> layout() const override;
};
