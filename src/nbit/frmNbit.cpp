#include "frmNbit.h"

#include "nbitNames.h"

#include "app/program.h"
#include "frmBalioak.h"
#include "onebit/frmBitbat.h"
#include "onebit/ozmaila.h"
#include "screens/frmAukera.h"
#include "screens/frmPortada.h"
#include "screens/frmZenbat.h"
#include "stagemap.h"
#include "winlayer/numbers.h"
#include "winlayer/palette.h"

using namespace nbit;

frmNbit::frmNbit(Program &program) : FullScreenForm(program, QStringLiteral("frmNbit")) {
    for (int b = 1; b <= nbit::blocks; ++b)
        for (const QString operand : {"A", "B"})
            onClick(named("lbl" + operand, b), [this, b, operand] { operandClicked(b, operand); });
    for (int b = 1; b <= nbit::blocks; ++b)
        onClick(named("lblBatura", b), [this, b] { blockClicked(b); });
    onClick(QStringLiteral("cmdBatu"), [this] { cmdBatu_Click(); });
    onClick(QStringLiteral("cmdPausoka"), [this] { cmdPausoka_Click(); });
    onTick(QStringLiteral("Timer1"), [this] { Timer1_Timer(); });
    onClick(QStringLiteral("lblBat"), [this] { lblBat_Click(); });
    onClick(QStringLiteral("imgAurr"), [this] {
        this->program().aukera().returnFrom(*this);
        this->program().balioak().unload();
    });
    onClick(QStringLiteral("imgEtxe"), [this] {
        unload();
        this->program().aukera().unload();
        this->program().zenbat().unload();
        this->program().portada().setVisible(true);
    });
}

// An operand bit toggles and its operand's readout follows by the bit's weight
// at this width.
void frmNbit::operandClicked(int block, const QString &operand) {
    Control &bit = ctl(named("lbl" + operand, block));
    int16_t d = nbit::weight(width(), block);
    if (num::value(bit.caption()) == 0) {
        bit.setCaption("1");
        bit.setBorderStyle(1);
    } else {
        bit.setCaption("0");
        bit.setBorderStyle(0);
        d = static_cast<int16_t>(-d);
    }
    Control &readout = ctl("lblHamartar" + operand);
    readout.setCaption(num::text(num::nearest(num::value(readout.caption()) + d)));
    UpdateDecimalSum();
}

void frmNbit::UpdateDecimalSum() {
    Control &sum = ctl("lblHamartarS");
    const int16_t s = num::nearest(num::int16(ctl("lblHamartarB").caption()) +
                                   num::value(ctl("lblHamartarA").caption()));
    sum.setCaption(num::text(s));
    if (const int w = width()) {
        const bool overflow = num::value(sum.caption()) > nbit::limit(w);
        ctl("lblOverflow").setVisible(overflow);
        sum.setForeColor(qbColor(overflow ? 9 : 13));
    }
}

// A block opens in the one-bit trainer with its operand bits and the carry that
// reached it, as the carry value label on its incoming wire shows it.
void frmNbit::blockClicked(int block) {
    const auto source = nbit::carryInSource(width(), block);
    OpenStageInOneBitTrainer(num::int16(ctl(named("lblA", block)).caption()),
                             num::int16(ctl(named("lblB", block)).caption()),
                             source ? num::int16(ctl(*source).caption()) : int16_t(0));
}

void frmNbit::OpenStageInOneBitTrainer(int16_t a, int16_t b, int16_t c) {
    frmBitbat &stage = program().bitbat();
    stage.setVisible(true);
    const QStringList inputs{"lblA0", "lblB0", "lblC0"};
    stage.ctl("lblA0").setCaption(num::text(a));
    stage.ctl("lblB0").setCaption(num::text(b));
    stage.ctl("lblC0").setCaption(num::text(c));
    for (const QString &input : inputs)
        stage.ctl(input).setEnabled(false);
    for (const QString &icon : icons)
        stage.ctl(icon).setVisible(false);
    stage.ctl("imgAurr2").setVisible(true);
    Ozmaila::MarkTruthTableRow(stage, num::int16(stage.ctl("lblC0").caption()),
                               num::int16(stage.ctl("lblA0").caption()),
                               num::int16(stage.ctl("lblB0").caption()));
}
