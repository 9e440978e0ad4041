/*
 * Builds the width chooser: a frame holding seven options, Option1 to Option7, where option k
 * stands for k+1 bits, plus an accept button. open() loads the window, selects Option1 and shows
 * it. Accepting reads the selected option back as a width, passes it to navigation and hides the
 * chooser.
 */
#include "frmZenbat.h"

namespace {
constexpr int options = 7;
// Option k is the k-th row and means k+1 bits: Option3 is 4 bits.
QString option(int k) {
    return QStringLiteral("Option%1").arg(k);
}
} // namespace

frmZenbat::frmZenbat(Navigation &navigation, FormHost &host)
    : ProgramForm(navigation, host, QStringLiteral("frmZenbat"),
                  {WindowStyle::Dialog, 6300, 6480, QStringLiteral("circuit_chooser"), QString()}) {
    onClick(QStringLiteral("cmdOnartu"), [this] { cmdOnartu_Click(); });
    onEnter(QStringLiteral("cmdOnartu"));
    onEscapeClose();
}

QString frmZenbat::title() const {
    return tr("Zenbat biteko ozmaila?");
}

// The title bar stays empty, as designed.
QString frmZenbat::windowName() const {
    return {};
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
    QList<Design> rows{Design::frame("frmAukera", 923, 600, 4455, 3135, title())};
    for (int k = 1; k <= options; ++k)
        rows.append(Design::option(option(k), "frmAukera", 840, 600 + 240 * (k - 1), 1215, 255,
                                   //: An option of the width chooser: %1 is 2 to 8.
                                   tr("%1 bitetakoa").arg(k + 1)));
    //: The & marks the access key, the letter after it.
    rows.append(
        Design::button("cmdOnartu", 2183, 4440, 1935, 855, tr("&Onartu")).font(12).clickable());
    return rows;
}

QString frmZenbat::keyboardStart() const {
    // find may give null, and then that option is skipped instead of being read.
    for (int k = 1; k <= options; ++k)
        if (const Control *o = find(option(k)); o && o->value())
            return option(k);
    return {};
}

// The first selected option decides the width: with Option5 selected, the result is 6.
int frmZenbat::width() {
    for (int k = 1; k <= options; ++k)
        if (ctl(option(k)).value())
            return k + 1;
    return 0;
}
