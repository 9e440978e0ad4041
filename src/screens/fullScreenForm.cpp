#include "fullScreenForm.h"

FullScreenForm::FullScreenForm(Navigation &navigation, FormHost &host, const QString &name)
    : ProgramForm(navigation, host, name,
                  {WindowStyle::Screen, 15360, 11520, QStringLiteral("bubbles"), QString()}) {
    onClick(QStringLiteral("imgBukatu"), [this] { this->navigation().exit(*this); });
    onEscape({QStringLiteral("imgAurr"), QStringLiteral("imgAurr2")});
}

// The run button, the navigation icons, the logo, the credit and the work-in-progress signs.
const SpokenRows &FullScreenForm::sharedRows() const {
    using R = QAccessible::Role;
    static const SpokenRows rows{tr,
                                 {
                                     {"cmdBatu", R::Button, {}, ValueFrom::Action},
                                     //: The home icon: back to the cover.
                                     {"imgEtxe", R::Button, QT_TR_NOOP("Hasiera")},
                                     //: The back icon: to the screen that led here.
                                     {"imgAurr", R::Button, QT_TR_NOOP("Atzera")},
                                     //: The return icon of a stage opened from the n-bit trainer.
                                     {"imgAurr2", R::Button, QT_TR_NOOP("Itzuli")},
                                     //: The exit icon.
                                     {"imgBukatu", R::Button, QT_TR_NOOP("Irten")},
                                     {"Picture1", R::Graphic, QT_TR_NOOP("Ozmaila logoa")},
                                     {"lblZekarn", R::StaticText, {}, ValueFrom::Caption},
                                     //: The work-in-progress signs shown while a run goes on.
                                     {"imgLanean\\d?", R::Graphic, QT_TR_NOOP("Lanean")},
                                 }};
    return rows;
}

void FullScreenForm::closedFromOutside() {
    navigation().exit(*this);
}

Design FullScreenForm::credit() {
    return Design::label(QStringLiteral("lblZekarn"), 11040, 9360, 2175, 1695,
                         QStringLiteral("© 2026 Ozmaila taldea"))
        .font(24)
        .centre()
        .boxed();
}

Design FullScreenForm::logo() {
    return Design::pictureBox(QStringLiteral("Picture1"), 13200, 9360, 2055, 1695,
                              QStringLiteral("logo"));
}

Design FullScreenForm::homeIcon() {
    return Design::image(QStringLiteral("imgEtxe"), 720, 10080, 555, 480, QStringLiteral("house"))
        .clickable();
}

Design FullScreenForm::backIcon(const QString &name) {
    return Design::image(name, 1440, 10080, 555, 480, QStringLiteral("arrow")).clickable();
}

Design FullScreenForm::exitIcon() {
    return Design::image(QStringLiteral("imgBukatu"), 2160, 10080, 480, 480, QStringLiteral("exit"))
        .clickable();
}
