#include "frmAukera.h"

frmAukera::frmAukera(Navigation &navigation, FormHost &host)
    : FullScreenForm(navigation, host, QStringLiteral("frmAukera")) {
    onClick(QStringLiteral("cmdBitbat1"), [this] { cmdBitbat1_Click(); });
    onClick(QStringLiteral("cmdNBit1"), [this] { cmdNBit1_Click(); });
    // Home and back both lead to the cover.
    for (const char *icon : {"imgEtxe", "imgAurr"})
        onClick(QString::fromLatin1(icon), [this] { this->navigation().home(*this); });
}

void frmAukera::cmdBitbat1_Click() {
    navigation().openOneBit();
    unload();
}

// The menu stays behind the chooser.
void frmAukera::cmdNBit1_Click() {
    navigation().openWidthChooser();
}

QList<Design> frmAukera::layout() const {
    return {
        Design::label("lblBitbat1", 4680, 1800, 5655, 615, tr("bit bateko ozmaila"))
            .font(24)
            .centre(),
        Design::button("cmdBitbat1", 6480, 2880, 2295, 2055, {})
            .withPicture("schematic_1bit")
            .clickable(),
        Design::label("lblNBit1", 4920, 6000, 5655, 615, tr("n biteko ozmaila")).font(24).centre(),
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

// The menu has no heading of its own: it goes by the program's name.
QString frmAukera::title() const {
    return tr("RCA ozmailen simuladorea");
}

// The trainers' buttons show only a schematic: they go by the title above them.
const SpokenRows &frmAukera::spokenRows() const {
    using R = QAccessible::Role;
    static const SpokenRows rows{tr,
                                 {
                                     {"lblBitbat1|lblNBit1", R::StaticText, {}, ValueFrom::Caption},
                                     {"cmdBitbat1", R::Button, QT_TR_NOOP("bit bateko ozmaila")},
                                     {"cmdNBit1", R::Button, QT_TR_NOOP("n biteko ozmaila")},
                                 }};
    return rows;
}

void frmAukera::returnFrom(Form &trainer) {
    show();
    trainer.unload();
}
