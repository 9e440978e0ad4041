#include "frmOharra.h"

#include "app/program.h"
#include "frmPortada.h"
#include "winlayer/numbers.h"

#include <algorithm>

using num::nearest;

namespace {
const QString both = QStringLiteral("Onartu / Aceptar");
// The notice is laid out on a canvas of the screen's shape.  Screens smaller than
// 800 by 600 get a canvas of that size so the text fits, and screens beyond what
// 16-bit values hold get one halved until it fits; the window scales it to cover
// the screen either way.
constexpr double narrowestCanvas = 12000, lowestCanvas = 9000;
constexpr double widestCanvas = 65534, tallestCanvas = 49151;
} // namespace

frmOharra::frmOharra(Program &program)
    : ProgramForm(program, QStringLiteral("frmOharra"),
                  {WindowStyle::Screen, 17970, 10215, QStringLiteral("notice"), QString(), true}) {
    onClick(QStringLiteral("cmdOnartu1"), [this] { cmdOnartu1_Click(); });
    onClick(QStringLiteral("cmdOnartu2"), [this] { cmdOnartu2_Click(); });
}

QList<Design> frmOharra::layout() const {
    const QColor red(255, 0, 0);
    return {
        Design::label("lblOharra", 4080, 1200, 7095, 735, "OHARRA: / AVISO:")
            .font(30, true)
            .centre()
            .boxed()
            .filled(),
        Design::label("lblOharra1", 2580, 3480, 10095, 2595,
                      "1024X768 ko resoluziora aldatuko da pantaila / La pantalla se cambiará a la "
                      "resolución de 1024X768 ")
            .font(24, true)
            .centre()
            .colour(red),
        Design::label("lblOharra2", 2580, 3480, 10095, 2595,
                      "Lehengo resoluzioa berreskuratuko da ondoren / A continuación se recuperará "
                      "la resolución anterior")
            .font(24, true)
            .centre()
            .colour(red)
            .hidden(),
        Design::image("imgInf", 1320, 960, 1560, 1440, "info"),
        Design::button("cmdOnartu1", 5640, 6840, 3975, 855, both).font(18).clickable(),
        Design::button("cmdOnartu2", 5633, 6840, 3975, 855, both).font(18).clickable().hidden(),
    };
}

// The notice speaks both languages, as it shows them.
Words frmOharra::title() const {
    return {"OHARRA / AVISO", "OHARRA / AVISO"};
}

Words frmOharra::windowName() const {
    return {"Oharra / Aviso", "Oharra / Aviso"};
}

const QList<SpokenRow> &frmOharra::spokenRows() const {
    using R = QAccessible::Role;
    static const QList<SpokenRow> rows{
        {"lblOharra\\d?", R::StaticText, {}, ValueFrom::Caption},
        {"imgInf", R::Graphic, {"Informazioa / Información", "Informazioa / Información"}},
    };
    return rows;
}

void frmOharra::Form_Load() {
    program().Beep();
    ctl("lblOharra2").setVisible(false);
    ResAldatua = 0;
    Bertsioa.clear();
    const DisplayMode &d = program().display();
    SavedWidth = nearest(double(d.screenWidthTwips()) / DisplayMode::twipsPerPixel);
    SavedHeight = nearest(double(d.screenHeightTwips()) / DisplayMode::twipsPerPixel);
    if (SavedWidth == 1024 && SavedHeight == 768) {
        hide();
        program().portada().show();
    } else {
        coverScreen();
        show();
    }
    applyLayout("lblOharra1", "cmdOnartu1");
}

void frmOharra::coverScreen() {
    const DisplayMode &d = program().display();
    double w = d.screenWidthTwips(), h = d.screenHeightTwips();
    const double grow = std::max({1.0, narrowestCanvas / w, lowestCanvas / h});
    w *= grow, h *= grow;
    while (w > widestCanvas || h > tallestCanvas)
        w /= 2, h /= 2;
    setWidth(w);
    setHeight(h);
}

void frmOharra::applyLayout(const QString &text, const QString &button) {
    Control &heading = ctl("lblOharra"), &label = ctl(text), &accept = ctl(button),
            &icon = ctl("imgInf");
    const double w = width(), h = height();
    const int16_t c = nearest(w / 2);
    accept.setLeft(c - nearest(accept.width() / 2));
    heading.setLeft(c - nearest(heading.width() / 2));
    label.setLeft(c - nearest(label.width() / 2));
    icon.setLeft(nearest(w / 20));
    heading.setTop(nearest(h / 8));
    label.setTop(nearest(h / 4));
    accept.setTop(nearest(h * 2 / 3));
    icon.setTop(nearest(h / 20));
}

void frmOharra::changeMode(uint32_t width, uint32_t height) {
    ModeRecord.dmPelsWidth = width;
    ModeRecord.dmPelsHeight = height;
    program().display().ChangeDisplaySettingsExA(nullptr, &ModeRecord, nullptr, CDS_FULLSCREEN,
                                                 nullptr);
}

void frmOharra::cmdOnartu1_Click() {
    ResAldatua = -1;
    ModeRecord.dmSize = sizeof(DEVMODEA);
    ModeRecord.dmFields = DM_PELSWIDTH | DM_PELSHEIGHT;
    changeMode(1024, 768);
    program().portada().show();
    hide();
}

void frmOharra::restoreDisplay() {
    if (ResAldatua == -1)
        changeMode(uint32_t(SavedWidth), uint32_t(SavedHeight));
}

void frmOharra::cmdOnartu2_Click() {
    restoreDisplay();
    program().End();
}

void frmOharra::Form_Unload() {
    restoreDisplay();
}

// Closing the notice from outside must not leave an invisible program behind.
void frmOharra::closedFromOutside() {
    cmdOnartu2_Click();
}
