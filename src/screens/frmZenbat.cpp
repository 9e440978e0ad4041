#include "frmZenbat.h"

namespace {
constexpr int options = 7;
QString option(int k) {
    return QStringLiteral("Option%1").arg(k);
}
} // namespace

frmZenbat::frmZenbat(Navigation &navigation, FormHost &host)
    : ProgramForm(navigation, host, QStringLiteral("frmZenbat"),
                  {WindowStyle::Dialog, 6300, 6480, QStringLiteral("circuit_chooser"), QString()}) {
    onClick(QStringLiteral("cmdOnartu"), [this] { cmdOnartu_Click(); });
    onEnter(QStringLiteral("cmdOnartu"));
}

Words frmZenbat::title() const {
    return {"Zenbat biteko ozmaila?", "¿Sumador de cuantos bits?"};
}

// The title bar stays empty, as designed.
Words frmZenbat::windowName() const {
    return {"", ""};
}

void frmZenbat::open() {
    load();
    ctl(option(1)).setValue(true);
    show();
}

void frmZenbat::cmdOnartu_Click() {
    navigation().openNbit(width());
    hide();
}

QList<Design> frmZenbat::layout() const {
    QList<Design> rows{Design::frame("frmAukera", 923, 600, 4455, 3135, "Zenbat biteko ozmaila?")};
    for (int k = 1; k <= options; ++k)
        rows.append(Design::option(option(k), "frmAukera", 840, 600 + 240 * (k - 1), 1215, 255,
                                   QStringLiteral("%1 bitetakoa").arg(k + 1)));
    rows.append(Design::button("cmdOnartu", 2183, 4440, 1935, 855, "&Onartu").font(12).clickable());
    return rows;
}

void frmZenbat::Form_Load() {
    if (basque())
        return;
    ctl("frmAukera").setCaption("¿Sumador de cuantos bits?");
    ctl("cmdOnartu").setCaption("&Aceptar");
    for (int k = 1; k <= options; ++k)
        ctl(option(k)).setCaption(QStringLiteral("de %1 bits").arg(k + 1));
}

int frmZenbat::width() {
    for (int k = 1; k <= options; ++k)
        if (ctl(option(k)).value())
            return k + 1;
    return 0;
}
