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

// The menu has no heading of its own: it goes by the program's name.
Words frmAukera::title() const {
    return {"RCA ozmailen simuladorea", "Simulador de sumadores RCA"};
}

// The trainers' buttons show only a schematic: they go by the title above them.
const SpokenRows &frmAukera::spokenRows() const {
    using R = QAccessible::Role;
    static const SpokenRows rows{
        {"lblBitbat1|lblNBit1", R::StaticText, {}, ValueFrom::Caption},
        {"cmdBitbat1", R::Button, {"bit bateko ozmaila", "sumador de un bit"}},
        {"cmdNBit1", R::Button, {"n biteko ozmaila", "sumador de n bits"}},
    };
    return rows;
}

void frmAukera::setSpanishTitles() {
    ctl(QStringLiteral("lblBitbat1")).setCaption(QStringLiteral("sumador de un bit"));
    ctl(QStringLiteral("lblNBit1")).setCaption(QStringLiteral("sumador de n bits"));
}

void frmAukera::Form_Load() {
    if (!basque())
        setSpanishTitles();
}

void frmAukera::returnFrom(Form &trainer) {
    if (!basque())
        setSpanishTitles();
    show();
    trainer.unload();
}
