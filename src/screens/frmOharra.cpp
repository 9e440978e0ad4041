#include "frmOharra.h"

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
// Between the rows of the choice.
constexpr double choiceGap = 240;
} // namespace

frmOharra::frmOharra(Navigation &navigation, FormHost &host, DisplayMode &displayMode)
    : ProgramForm(navigation, host, QStringLiteral("frmOharra"),
                  {WindowStyle::Screen, 17970, 10215, QStringLiteral("notice"), QString(), true}),
      display(displayMode) {
    onClick(QStringLiteral("cmdOnartu1"), [this] { cmdOnartu1_Click(); });
    onClick(QStringLiteral("cmdMantendu"), [this] { cmdMantendu_Click(); });
    onClick(QStringLiteral("cmdOnartu2"), [this] { cmdOnartu2_Click(); });
    onEscape({QStringLiteral("cmdMantendu")});
    onEnter(QStringLiteral("cmdOnartu1"));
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
        Design::button("cmdMantendu", 4200, 7935, 6840, 855,
                       "Resoluzioa mantendu / Mantener la resolución")
            .font(14)
            .clickable(),
        Design::check("chkEzGaldetu", 4620, 9030, 6000, 420,
                      "Ez galdetu berriro / No volver a preguntar")
            .font(12)
            .colour(Qt::white)
            .clickable(),
        Design::button("cmdOnartu2", 5633, 6840, 3975, 855, both).font(18).clickable().hidden(),
    };
}

// The notice speaks both languages, as it shows them.
QString frmOharra::title() const {
    return QStringLiteral("OHARRA / AVISO");
}

QString frmOharra::windowName() const {
    return QStringLiteral("Oharra / Aviso");
}

const SpokenRows &frmOharra::spokenRows() const {
    using R = QAccessible::Role;
    static const SpokenRows rows{
        {"lblOharra\\d?", R::StaticText, {}, ValueFrom::Caption},
        {"imgInf", R::Graphic, "Informazioa / Información"},
    };
    return rows;
}

// The notice is built only when it shows: where the screen has the design's
// size, or the choice is made already, the cover comes first and the notice
// may never be needed.
void frmOharra::start() {
    navigation().beep();
    ResAldatua = 0;
    Bertsioa.clear();
    const DisplayMode &d = display;
    const QSize size(nearest(double(d.screenWidthTwips()) / DisplayMode::twipsPerPixel),
                     nearest(double(d.screenHeightTwips()) / DisplayMode::twipsPerPixel));
    const Resolution choice = navigation().resolution();
    // Asked only when the switch can happen and nothing is chosen already: a
    // notice never promises a switch that would not be made.
    if (size == DisplayMode::designSize) {
        toCover();
    } else if (!d.canSwitch() || choice == Resolution::Keep) {
        keepResolution();
    } else if (choice == Resolution::Switch) {
        switchResolution();
    } else {
        coverScreen();
        show();
        applyLayout("lblOharra1", "cmdOnartu1");
        placeChoice();
    }
}

void frmOharra::coverScreen() {
    const DisplayMode &d = display;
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

// The second choice and the tick box stand centred under the button.
void frmOharra::placeChoice() {
    const Control &accept = ctl("cmdOnartu1");
    double below = accept.top() + accept.height();
    for (const char *name : {"cmdMantendu", "chkEzGaldetu"}) {
        Control &c = ctl(name);
        c.setLeft(nearest(width() / 2) - nearest(c.width() / 2));
        c.setTop(below + choiceGap);
        below = c.top() + c.height();
    }
}

void frmOharra::changeMode(uint32_t width, uint32_t height) {
    ModeRecord.dmPelsWidth = width;
    ModeRecord.dmPelsHeight = height;
    display.ChangeDisplaySettingsExA(nullptr, &ModeRecord, nullptr, CDS_FULLSCREEN, nullptr);
}

void frmOharra::cmdOnartu1_Click() {
    rememberIfTicked(Resolution::Switch);
    switchResolution();
}

void frmOharra::cmdMantendu_Click() {
    rememberIfTicked(Resolution::Keep);
    keepResolution();
}

void frmOharra::rememberIfTicked(Resolution choice) {
    if (ctl("chkEzGaldetu").value())
        navigation().rememberResolution(choice);
}

void frmOharra::switchResolution() {
    ResAldatua = -1;
    ModeRecord.dmSize = sizeof(DEVMODEA);
    ModeRecord.dmFields = DM_PELSWIDTH | DM_PELSHEIGHT;
    changeMode(1024, 768);
    if (!displaySwitched()) {
        // Nothing was switched (the call failed, or the display already had
        // the size): nothing to give back, and the screens are fitted instead.
        ResAldatua = 0;
        display.setFitted(true);
    }
    toCover();
}

void frmOharra::keepResolution() {
    display.setFitted(true);
    toCover();
}

void frmOharra::toCover() {
    navigation().openCover();
    if (isLoaded())
        hide();
}

bool frmOharra::displaySwitched() const {
    return ResAldatua == -1 && display.returnSize();
}

void frmOharra::restoreDisplay() {
    const auto back = display.returnSize();
    if (ResAldatua == -1 && back)
        changeMode(uint32_t(back->width()), uint32_t(back->height()));
}

void frmOharra::cmdOnartu2_Click() {
    restoreDisplay();
    navigation().end();
}

void frmOharra::Form_Unload() {
    restoreDisplay();
}

// Closed from outside, the start-up notice keeps the resolution; the restore
// notice restores and ends, so that no invisible program is left behind.
void frmOharra::closedFromOutside() {
    if (ctl("cmdOnartu2").visible())
        cmdOnartu2_Click();
    else
        cmdMantendu_Click();
}
