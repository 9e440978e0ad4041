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
    static const SpokenRows rows{
        {"cmdBatu", R::Button, {}, ValueFrom::Action},
        {"imgEtxe", R::Button, {"Hasiera", "Inicio"}},
        {"imgAurr", R::Button, {"Atzera", "Atrás"}},
        {"imgAurr2", R::Button, {"Itzuli", "Volver"}},
        {"imgBukatu", R::Button, {"Irten", "Salir"}},
        {"Picture1", R::Graphic, {"Ozmaila logoa", "Logotipo de Ozmaila"}},
        {"lblZekarn", R::StaticText, {}, ValueFrom::Caption},
        {"imgLanean\\d?", R::Graphic, {"Lanean", "Trabajando"}},
    };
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
