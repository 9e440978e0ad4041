#include "frmAukera.h"

#include "app/bukatu.h"
#include "app/program.h"
#include "frmPortada.h"
#include "frmZenbat.h"
#include "onebit/frmBitbat.h"

frmAukera::frmAukera(Program &program)
    : FullScreenForm(program, QStringLiteral("frmAukera"), QStringLiteral("Aukera")) {
    onClick(QStringLiteral("cmdBitbat1"), [this] {
        this->program().bitbat().show();
        unload();
    });
    onClick(QStringLiteral("cmdNBit1"), [this] {
        frmZenbat &chooser = this->program().zenbat();
        chooser.load();
        chooser.ctl(QStringLiteral("Option1")).setValue(true);
        chooser.show();
    });
    onClick(QStringLiteral("imgEtxe"), [this] {
        this->program().portada().setVisible(true);
        unload();
        this->program().zenbat().unload();
    });
    onClick(QStringLiteral("imgAurr"), [this] {
        this->program().portada().show();
        unload();
        this->program().zenbat().unload();
    });
    onClick(QStringLiteral("imgBukatu"), [this] { Bukatu::CloseScreen(this->program(), *this); });
}

QList<Design> frmAukera::layout() const {
    return {
        Design::label("lblBitbat1", 4680, 1800, 5655, 615, "bit bateko ozmaila").font(24).centre(),
        Design::button("cmdBitbat1", 6480, 2880, 2295, 2055, {})
            .withPicture("schematic_1bit")
            .clickable(),
        Design::label("lblNBit1", 4920, 6000, 5655, 615, "n biteko ozmaila").font(24).centre(),
        Design::button("cmdNBit1", 4680, 7200, 6015, 2055, {})
            .withPicture("schematic_4bit")
            .clickable(),
        homeIcon(),
        backIcon(),
        exitIcon(),
        credit(),
        logo(),
    };
}

void frmAukera::setSpanishTitles(Form &menu) {
    menu.ctl(QStringLiteral("lblBitbat1")).setCaption(QStringLiteral("sumador de un bit"));
    menu.ctl(QStringLiteral("lblNBit1")).setCaption(QStringLiteral("sumador de n bits"));
}

void frmAukera::Form_Load() {
    if (program().portada().euskera == 0)
        setSpanishTitles(*this);
}
