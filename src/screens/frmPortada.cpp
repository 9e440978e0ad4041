/*
 * Builds the cover around two flags, each a small picture that a mouse move over it swaps for a
 * larger, clickable copy; a mouse move over the form puts every small picture back. The flags
 * table drives both the constructor's handlers and the control the keyboard starts on. Pressing a
 * large flag shows a border while it is held. Clicking it records the language, opens the menu
 * through navigation and unloads the cover.
 */
#include "frmPortada.h"

namespace {

// Each language's flag: its small picture and the enlarged one that covers it.
struct Flag {
    // The picture shown at rest; the large one is drawn 120 twips up and to the left and is bigger
    // (7080,3960 with size 1650 by 1305, against 7200,4080 with 930 by 780), so it covers the
    // small one.
    const char *small;
    const char *large;
    Language language;
};
constexpr Flag flags[] = {{"imgIkur", "imgSIkur", Language::Basque},
                          {"imgEsp", "imgSesp", Language::Spanish}};

} // namespace

frmPortada::frmPortada(Navigation &navigation, FormHost &host)
    : FullScreenForm(navigation, host, QStringLiteral("frmPortada")) {
    for (const Flag &f : flags) {
        // Each lambda keeps its own copies of the two names.
        const QString small = f.small, large = f.large;
        // Only the small picture starts the swap; the large one stays until the pointer moves over
        // the form itself.
        onMouseMove(small, [this, small, large] {
            ctl(small).setVisible(false);
            ctl(large).setVisible(true);
        });
        // Border style 1 while the button is down and 0 on release give the large flag a pressed
        // look.
        onMouseDown(large, [this, large] { ctl(large).setBorderStyle(1); });
        onMouseUp(large, [this, large] { ctl(large).setBorderStyle(0); });
        onClick(large, [this, language = f.language] { chooseLanguage(language); });
    }
    // Resets both flags, whichever one was enlarged.
    onFormMouseMove([this] {
        for (const Flag &f : flags) {
            ctl(f.small).setVisible(true);
            ctl(f.large).setVisible(false);
        }
    });
}

QList<Design> frmPortada::layout() const {
    return {
        Design::label("lblIzenburua", 3180, 1800, 8895, 735, "RCA OZMAILEN SIMULADOREA")
            .font(24, true)
            .underlined()
            .centre()
            .boxed(),
        Design::label("lblEuskaraz", 6120, 3000, 3015, 735, "EUSKARAZ").font(13.5).centre(),
        Design::image("imgIkur", 7200, 4080, 930, 780, "flag_eu"),
        Design::image("imgSIkur", 7080, 3960, 1650, 1305, "flag_eu").clickable().hidden(),
        Design::label("lblTítulo", 3120, 5760, 8895, 735, "SIMULADOR DE SUMADORES RCA")
            .font(24, true)
            .underlined()
            .centre()
            .boxed(),
        Design::label("lblEspañol", 6240, 6960, 3015, 735, "ESPAÑOL").font(13.5).centre(),
        Design::image("imgEsp", 7200, 7920, 930, 780, "flag_es"),
        Design::image("imgSesp", 7080, 7800, 1650, 1305, "flag_es").clickable().hidden(),
        exitIcon(),
        credit(),
        logo(),
    };
}

// The cover speaks both languages, as it shows them.
QString frmPortada::title() const {
    return QStringLiteral("RCA OZMAILEN SIMULADOREA / SIMULADOR DE SUMADORES RCA");
}

QString frmPortada::windowName() const {
    return QStringLiteral("RCA ozmailen simuladorea / Simulador de sumadores RCA");
}

const SpokenRows &frmPortada::spokenRows() const {
    using R = QAccessible::Role;
    static const SpokenRows rows{
        {"lblIzenburua|lblTítulo|lblEuskaraz|lblEspañol", R::StaticText, {}, ValueFrom::Caption},
        {"imgS?Ikur", R::Button, "Euskara"},
        {"imgEsp|imgSesp", R::Button, "Español"},
        {"imgBukatu", R::Button, "Irten / Salir"},
    };
    return rows;
}

// With no language chosen yet, the first entry, imgIkur, is returned. Afterwards the result is the
// small flag whose language matches navigation's, and empty if none matches.
QString frmPortada::keyboardStart() const {
    for (const Flag &f : flags)
        if (!chosen || f.language == navigation().language())
            return QString::fromLatin1(f.small);
    return {};
}

// The flag is set before navigation opens the menu, so a later keyboardStart already sees the
// choice; the cover unloads itself last.
void frmPortada::chooseLanguage(Language language) {
    chosen = true;
    navigation().chooseLanguage(language);
    unload();
}
