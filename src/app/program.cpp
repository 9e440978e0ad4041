#include "program.h"

#include "alertsound.h"
#include "bukatu.h"
#include "commandline.h"
#include "display/displaymode.h"
#include "ending.h"
#include "nbit/frmBalioak.h"
#include "nbit/frmNbit.h"
#include "onebit/frmBitbat.h"
#include "screens/catalogue.h"
#include "screens/frmAukera.h"
#include "screens/frmOharra.h"
#include "screens/frmPortada.h"
#include "screens/frmZenbat.h"
#include "winlayer/pictures.h"

#include <QApplication>
#include <QFile>
#include <QFontMetricsF>
#include <QIcon>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <utility>

namespace {

// The hand cursor: the hot spot is written in the picture as "hotspot X Y".
QCursor makeHandCursor() {
    const QString file = pictures::path(QStringLiteral("cursor_hand"));
    QFile f(file);
    QPoint hot(10, 1);
    if (f.open(QIODevice::ReadOnly)) {
        const auto m = QRegularExpression(QStringLiteral("hotspot (\\d+) (\\d+)"))
                           .match(QString::fromUtf8(f.readAll()));
        if (m.hasMatch())
            hot = QPoint(m.captured(1).toInt(), m.captured(2).toInt());
    }
    return QCursor(pictures::rendered(QStringLiteral("cursor_hand"), QSizeF(32, 32), 1), hot.x(),
                   hot.y());
}

} // namespace

// Made when first wanted (the pointer over a control that takes clicks), not
// before the first screen's pixels.
const QCursor &Program::handCursor() const {
    if (!hand)
        hand = makeHandCursor();
    return *hand;
}

Program::Program(DisplayMode &display, AlertSound &sound, Ending &end)
    : screen(display), alert(sound), ending(end), host(display.hostArea()),
      scale(display.hostScale()), notice(std::make_unique<frmOharra>(*this, *this, display)),
      cover(std::make_unique<frmPortada>(*this, *this)),
      menu(std::make_unique<frmAukera>(*this, *this)),
      chooser(std::make_unique<frmZenbat>(*this, *this)),
      oneBit(std::make_unique<frmBitbat>(*this, *this)),
      nBit(std::make_unique<frmNbit>(*this, *this)),
      chart(std::make_unique<frmBalioak>(*this, *this, nBit->run())) {
    connect(&screen, &DisplayMode::changed, this, &Program::screenChanged);
    // The chooser belongs to the menu that opens it, the chart to the n-bit screen.
    chooser->setOwner(*menu);
    chart->setOwner(*nBit);
    // Until a flag is clicked the language is Spanish, its translation in force.
    catalogue::use(chosenLanguage);
}

Program::~Program() = default;

QList<ProgramForm *> Program::forms() const {
    return {notice.get(), cover.get(), menu.get(), chooser.get(),
            oneBit.get(), nBit.get(),  chart.get()};
}

Form *Program::form(const QString &name) const {
    for (Form *f : forms())
        if (f->name() == name)
            return f;
    return nullptr;
}

void Program::screenChanged() {
    host = screen.hostArea();
    scale = screen.hostScale();
    for (Form *f : forms())
        f->refit();
}

// Loading a font, and compiling the patterns that say what a screen reader
// is told of each control, cost far more than using them, and would come
// between a click and the next screen: once a screen shows, both are done for
// every window while the student looks at it.  The fonts are held: Qt's font
// cache lets go of an engine nobody holds after a while, and a run started
// later would load it again.  Not at the first screen, whose
// own pixels still come in after its first paint, and which tells how soon the
// program seems to start: the window icon, rendered from its picture at
// several sizes, comes once that screen has settled (the task list shows it a
// moment later).
void Program::windowPainted() {
    if (!std::exchange(firstScreenPainted, true)) {
        QApplication::setWindowIcon(QIcon(":/icon/" + commandline::desktopId + ".svg"));
        return;
    }
    if (fontsLoadedAt == scale)
        return;
    fontsLoadedAt = scale;
    fontsLoaded.clear();
    for (const ProgramForm *f : forms()) {
        for (const QFont &font : f->fontsInUse()) {
            QFontMetricsF(font).height();
            fontsLoaded.append(font);
        }
        f->prepareSpoken();
    }
}

void Program::chooseLanguage(Language language) {
    chosenLanguage = language;
    catalogue::use(language);
    menu->show();
}

void Program::openCover() {
    cover->show();
}

void Program::home(Form &from) {
    cover->show();
    from.unload();
    menu->unload();
    chooser->unload();
}

void Program::backToMenu(Form &trainer) {
    menu->returnFrom(trainer);
    for (Form *f : forms())
        if (f->owner() == &trainer)
            f->unload();
}

void Program::openOneBit() {
    oneBit->show();
}

void Program::openWidthChooser() {
    chooser->open();
}

void Program::openNbit(int width) {
    nBit->openAt(width);
}

void Program::openStage(int bit, int16_t a, int16_t b, int16_t carryIn) {
    oneBit->openAsStage(bit, a, b, carryIn);
}

void Program::exit(Form &from) {
    Bukatu::CloseScreen(*this, from);
}

void Program::beep() {
    alert.beep();
}

void Program::rememberResolution(Resolution choice) {
    displayChoice = choice;
    resolution::remember(choice);
}

void Program::start() {
    // Where the screen already has the design's size, the cover shows first:
    // its pictures render on a worker thread while the windows are built.
    if (screen.screenSize() == QSize(1024, 768))
        cover->preparePictures();
    notice->start();
}

void Program::bringToFront() {
    Form *front = nullptr;
    for (Form *f : forms())
        if (f->isVisible() && (!front || f->stackOrder() > front->stackOrder()))
            front = f;
    if (front)
        front->bringToFront();
}

void Program::end() {
    if (ended)
        return;
    ended = true;
    for (Form *f : forms())
        f->destroy();
    ending.endProgram();
}

void Program::endFromOutside() {
    notice->restoreDisplay();
    end();
}

void Program::nativeWindowDestroyed(quintptr window) {
    for (Form *f : forms())
        if (f->nativeWindowDestroyed(window))
            return;
}
