// What a screen reader is told about the one-bit trainer: its inputs, the
// gates and, once shown, their outputs, the sum and the carry out, which are
// said together when a run shows them.

#include "frmBitbat.h"

Words frmBitbat::title() const {
    return {"bit bateko ozmaila", "sumador de un bit"};
}

Words frmBitbat::windowName() const {
    return {"Bit bateko ozmaila", "Sumador de un bit"};
}

const SpokenRows &frmBitbat::spokenRows() const {
    using R = QAccessible::Role;
    constexpr ValueFrom caption = ValueFrom::Caption;
    static const SpokenRows rows{
        {"lblBitbat1|lblEgia1", R::StaticText, {}, caption},
        {"lblA0", R::CheckBox, {"A sarrera", "Entrada A"}, caption},
        {"lblB0", R::CheckBox, {"B sarrera", "Entrada B"}, caption},
        {"lblC0", R::CheckBox, {"Sarrerako eramana", "Acarreo de entrada"}, caption},
        {"imgAND", R::Graphic, {"AND atea 1", "Puerta AND 1"}},
        {"ImgAND2", R::Graphic, {"AND atea 2", "Puerta AND 2"}},
        {"ImgXOR", R::Graphic, {"XOR atea 1", "Puerta XOR 1"}},
        {"ImgXor2", R::Graphic, {"XOR atea 2", "Puerta XOR 2"}},
        {"ImgOR", R::Graphic, {"OR atea", "Puerta OR"}},
        {"lblAND", R::StaticText, {"AND atea 1, irteera", "Puerta AND 1, salida"}, caption},
        {"lblAND2", R::StaticText, {"AND atea 2, irteera", "Puerta AND 2, salida"}, caption},
        {"lblXOR", R::StaticText, {"XOR atea 1, irteera", "Puerta XOR 1, salida"}, caption},
        {"lblXOR2", R::StaticText, {"XOR atea 2, irteera", "Puerta XOR 2, salida"}, caption},
        {"lblOR", R::StaticText, {"OR atea, irteera", "Puerta OR, salida"}, caption},
        {"lblS0", R::StaticText, {"S batura", "Suma S"}, caption},
        {"lblCout0", R::StaticText, {"Irteerako eramana", "Acarreo de salida"}, caption},
    };
    return rows;
}

// Said once the run shows its sum and carry out.
QString frmBitbat::spokenNews() const {
    if (!isLoaded() || !oneBit.carryOutShown())
        return {};
    QStringList result;
    for (const char *output : {"lblS0", "lblCout0"})
        result << spoken(*find(QLatin1String(output))).name;
    return result.join(QLatin1String(", "));
}
