#include "form.h"

#include "coveredWindows.h"
#include "designStyle.h"
#include "formSurface.h"
#include "keptStrokes.h"
#include "keptValues.h"
#include "laidOutText.h"
#include "palette.h"
#include "pictures.h"
#include "quietFocus.h"
#include "textInk.h"
#include "thinBorder.h"

#include <QCheckBox>
#include <QFontMetricsF>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHash>
#include <QPainter>
#include <QPalette>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QWidget>
#include <QWindow>
#include <cmath>
#include <stdexcept>

namespace {

constexpr double twipsPerPoint = 20;

// A font made anew looks its engine up again when first used, and every
// paint of a label would make one: each size and style is made once, and its
// copies share what it looked up.
QFont twipFont(const Design &d, double pixelsPerTwip) {
    const int pixels = qMax(1, int(std::lround(d.pt * twipsPerPoint * pixelsPerTwip)));
    static QHash<int, QFont> made;
    const int key = pixels * 4 + (d.bold ? 2 : 0) + (d.underline ? 1 : 0);
    return keptValue(made, key, 64, [&] {
        QFont f(QStringLiteral("Liberation Sans"));
        f.setPixelSize(pixels);
        f.setBold(d.bold);
        f.setUnderline(d.underline);
        f.setHintingPreference(QFont::PreferNoHinting);
        return f;
    });
}

// An image or picture box with a picture to show.
bool showsPicture(const Design &d) {
    return !d.picture.isEmpty() && (d.kind == Kind::Image || d.kind == Kind::PictureBox);
}

// Room for a label sized to its text, from its top left corner: an em a
// character and one and a half a line are more than any text of the font
// takes.  Worked out without the font's metrics, which painting alone loads.
QSizeF roomForText(const QString &text, double em) {
    const QStringList lines = text.split(u'\n');
    qsizetype longest = 0;
    for (const QString &line : lines)
        longest = std::max(longest, line.size());
    return QSizeF(double(longest) * em, double(lines.size()) * 1.5 * em);
}

} // namespace

Form::Form(FormHost &host, const QString &name, const WindowStyle &style)
    : windowStyle(style), formHost(host), formName(name), clientWidth(style.width),
      clientHeight(style.height) {}

Form::~Form() {
    discardControls();
}

void Form::load() {
    if (loaded)
        return;
    loaded = true;
    clientWidth = windowStyle.width;
    clientHeight = windowStyle.height;
    createControls();
    emit loadedChanged(true);
    Form_Load();
}

void Form::unload() {
    if (!loaded)
        return;
    Form_Unload();
    discardControls();
}

void Form::destroy() {
    discardControls();
}

void Form::discardControls() {
    if (!loaded)
        return;
    loaded = false;
    shown = false;
    strokes.clear();
    byName.clear();
    // A handler of this window may still be running: let the objects go later.
    for (auto &c : items) {
        if (c->kind() == Kind::Timer)
            c->setInterval(0); // a discarded timer ticks no more
        c.release()->deleteLater();
    }
    items.clear();
    if (surface) {
        surface->hide();
        surface->deleteLater();
        surface = nullptr;
    }
    emit loadedChanged(false);
}

void Form::createControls() {
    surface = new FormSurface(*this);
    for (const Design &d : layout()) {
        auto c = std::make_unique<Control>(*this, d);
        byName.insert(d.name, c.get());
        items.push_back(std::move(c));
    }
    for (auto &c : items) {
        const Design &d = c->props();
        QWidget *w = nullptr;
        const QString name = d.name;
        if (d.kind == Kind::Button) {
            auto *b = new QuietFocus<QPushButton>(surface);
            if (!d.picture.isEmpty())
                b->setIcon(QIcon(pictures::path(d.picture)));
            connect(b, &QPushButton::clicked, this, [this, name] { click(name); });
            b->setProperty(DesignStyle::enterProperty, name == enterButton);
            w = b;
        } else if (d.kind == Kind::Frame) {
            w = new QGroupBox(surface);
        } else if (d.kind == Kind::Check) {
            // The box ticks itself under the pointer; the handler follows.
            auto *b = new QuietFocus<QCheckBox>(surface);
            QPalette text = b->palette();
            text.setColor(QPalette::WindowText, d.fore);
            b->setPalette(text);
            connect(b, &QCheckBox::clicked, this, [this, name] { runClick(name); });
            w = b;
        } else if (d.kind == Kind::Option) {
            Control *frame = byName.value(d.container);
            auto *o =
                new QuietFocus<QRadioButton>(frame && frame->widget() ? frame->widget() : surface);
            connect(o, &QRadioButton::clicked, this, [this, name] { click(name); });
            w = o;
        }
        if (w) {
            w->setObjectName(name);
            if (d.hand)
                w->setCursor(formHost.handCursor());
            c->attachWidget(w);
        }
    }
    refit();
}

Control &Form::ctl(const QString &name) {
    load();
    if (Control *c = byName.value(name))
        return *c;
    throw std::out_of_range(("no control " + formName + "." + name).toStdString());
}

Control *Form::find(const QString &name) const {
    return byName.value(name);
}

QList<Control *> Form::controls() const {
    QList<Control *> all;
    for (const auto &c : items)
        all.append(c.get());
    return all;
}

namespace {
quint64 lastRaised = 0;
} // namespace

quint64 Form::lastStackOrder() {
    return lastRaised;
}

namespace {
// The offscreen platform stacks nothing and gives a full-screen window the size
// of its own screen, not the host area.
bool windowSystem() {
    return QGuiApplication::platformName() != QLatin1String("offscreen");
}
} // namespace

// Shown again, a window comes to the front even when it was minimised; a
// screen asks to be full-screen, so that the window system puts it above its
// panels and keeps it at the size of the display.
void Form::show() {
    load();
    shown = true;
    raisedAt = ++lastRaised;
    refit();
    surface->setWindowTitle(windowTitle());
    Qt::WindowStates state = surface->windowState() & ~Qt::WindowMinimized;
    if (fillsHost() && windowSystem())
        state |= Qt::WindowFullScreen;
    // Minimised by the window system, which the platform window's own record
    // of its state may not know: it is told before it is asked to undo it.
    if (surface->isMinimized())
        surface->windowHandle()->setWindowStates(Qt::WindowMinimized);
    surface->setWindowState(state);
    if (ownedBy) {
        surface->winId(); // the native window, to tell the window system its owner
        QWidget *above = ownedBy->isVisible() ? ownedBy->window() : nullptr;
        surface->windowHandle()->setTransientParent(above ? above->windowHandle() : nullptr);
    }
    surface->holdBackground();
    surface->show();
    if (windowSystem())
        surface->raise();
    surface->activate();
    coveredWindows::restack(); // shown again, it may now cover others
}

void Form::bringToFront() {
    if (isVisible())
        show();
}

void Form::hide() {
    load();
    shown = false;
    surface->hide();
}

void Form::setVisible(bool on) {
    on ? show() : hide();
}

bool Form::isVisible() const {
    return loaded && shown;
}

double Form::width() {
    load();
    return clientWidth;
}

double Form::height() {
    load();
    return clientHeight;
}

void Form::setWidth(double twips) {
    load();
    clientWidth = twips;
    refit();
}

void Form::setHeight(double twips) {
    load();
    clientHeight = twips;
    refit();
}

void Form::drawLine(double x1, double y1, double x2, double y2) {
    load();
    strokes.append({QLineF(x1, y1, x2, y2), drawWidth, drawColor});
    repaintPixels(strokePixels(strokes.last().line, drawWidth));
}

void Form::Refresh() {
    load();
    QRectF wiped;
    for (const Stroke &s : std::exchange(strokes, {}))
        wiped |= strokePixels(s.line, s.width);
    repaintPixels(wiped);
}

bool Form::click(const QString &name) {
    Control *c = find(name);
    if (!c || !c->clickable())
        return false;
    if (c->kind() == Kind::Option)
        c->setValue(true);
    else if (c->kind() == Kind::Check)
        c->setValue(!c->value());
    runClick(name);
    return true;
}

void Form::runClick(const QString &name) {
    const Handler h = clicks.value(name);
    if (h)
        h();
}

void Form::pointerMoved(const QString &controlOrEmpty) {
    if (!isVisible())
        return;
    if (controlOrEmpty.isEmpty()) {
        if (formMove)
            formMove();
        return;
    }
    Control *c = find(controlOrEmpty);
    const Handler h = moves.value(controlOrEmpty);
    if (c && c->clickable() && h)
        h();
}

bool Form::clickBackground() {
    if (!isVisible() || !formClick)
        return false;
    const Handler h = formClick;
    h();
    return true;
}

void Form::pressed(const QString &name, bool down) {
    Control *c = find(name);
    const Handler h = (down ? downs : ups).value(name);
    if (c && c->clickable() && h)
        h();
}

void Form::dispatchTick(Control &timer) {
    const Handler h = ticks.value(timer.name());
    if (loaded && h)
        h();
}

QWidget *Form::window() const {
    return surface;
}

// A screen is fitted into the window as the window system sized it: the host
// area unless the window system chose otherwise.
QSizeF Form::screenSize() const {
    return surface ? QSizeF(surface->size()) : QSizeF(formHost.hostArea().size());
}

double Form::pixelsPerTwip() const {
    if (windowStyle.type == WindowStyle::Screen) {
        const QSizeF size = screenSize();
        return std::min(size.width() / clientWidth, size.height() / clientHeight);
    }
    return formHost.hostScale() / twipsPerPixel;
}

QTransform Form::toPixels() const {
    const double k = pixelsPerTwip();
    QTransform t;
    if (windowStyle.type == WindowStyle::Screen) {
        const QSizeF size = screenSize();
        t.translate((size.width() - clientWidth * k) / 2, (size.height() - clientHeight * k) / 2);
    }
    t.scale(k, k);
    return t;
}

QFont Form::labelFont(const Design &d) const {
    return twipFont(d, pixelsPerTwip());
}

QFont Form::widgetFont(const Design &d) const {
    QFont f = twipFont(d, pixelsPerTwip());
    f.setHintingPreference(QFont::PreferDefaultHinting);
    return f;
}

QList<QFont> Form::fontsInUse() const {
    QList<QFont> fonts;
    const auto add = [&fonts](const QFont &f) {
        if (!fonts.contains(f))
            fonts.append(f);
    };
    for (const Design &d : layout()) {
        const bool widget = d.kind == Kind::Button || d.kind == Kind::Option ||
                            d.kind == Kind::Check || d.kind == Kind::Frame;
        if (d.kind == Kind::Label || widget)
            add(widget ? widgetFont(d) : labelFont(d));
        // A button's text turns bold while what it started runs.
        if (d.kind == Kind::Button) {
            QFont other = widgetFont(d);
            other.setBold(!d.bold);
            add(other);
        }
    }
    return fonts;
}

QList<double> Form::tokenCentres(const Control &label, const QRegularExpression &token) const {
    const QRectF px = toPixels().mapRect(label.rect());
    const QString &text = label.caption();
    const QFontMetricsF metrics(labelFont(label.props()));
    const double inset = label.borderStyle() ? borderPixels() : 0;
    const double left = label.props().centred
                            ? px.center().x() - metrics.horizontalAdvance(text) / 2
                            : px.left() + inset;
    QList<double> centres;
    for (auto it = token.globalMatch(text); it.hasNext();) {
        const auto m = it.next();
        centres.append(left + metrics.horizontalAdvance(text.left(m.capturedStart())) +
                       metrics.horizontalAdvance(m.captured()) / 2);
    }
    return centres;
}

void Form::paintInColumns(QPainter &p, const Control &label, const QRegularExpression &token,
                          const QList<double> &columns) const {
    const QTransform t = toPixels();
    const QRectF box = t.mapRect(label.rect());
    const double inset = label.borderStyle() ? borderPixels() : 0;
    if (label.borderStyle())
        paintBorder(p, box);
    p.setFont(labelFont(label.props()));
    // Laying out the words costs far more than the pixels they touch: a repaint
    // of the digits beneath leaves their line alone.
    if (surface && !surface->reaches(columnsLine(label)))
        return;
    p.setPen(label.enabled() ? label.foreColor() : qbColor(8));
    auto it = token.globalMatch(label.caption());
    for (qsizetype i = 0; i < columns.size() && it.hasNext(); ++i) {
        const double x = t.map(QPointF(columns.at(i), 0)).x();
        laidOutText::draw(p,
                          QRectF(x - box.width(), box.top() + inset, 2 * box.width(), box.height()),
                          Qt::AlignHCenter | Qt::AlignTop, it.next().captured());
    }
}

// An eighth of a line around it holds any ink outside the line's own height.
QRectF Form::columnsLine(const Control &label) const {
    const QRectF box = toPixels().mapRect(label.rect());
    const double inset = label.borderStyle() ? borderPixels() : 0;
    const double line = QFontMetrics(labelFont(label.props())).height();
    const double spill = std::max(2.0, line / 8);
    return QRectF(box.left() - line, box.top() + inset - spill, box.width() + 2 * line,
                  line + 2 * spill);
}

void Form::paintBorder(QPainter &p, const QRectF &pixels) const {
    const double w = borderPixels();
    if (paintThinBorder(p, pixels, w))
        return;
    keptStrokes::drawFrame(p, pixels.adjusted(w / 2, w / 2, -w / 2, -w / 2), QPen(Qt::black, w));
}

double Form::borderPixels() const {
    return std::max(1.0, pixelsPerTwip() * twipsPerPixel);
}

QRectF Form::strokePixels(const QLineF &twips, int designWidth) const {
    const QTransform t = toPixels();
    // Half the pen, round caps, ends snapped to whole pixels and antialiasing.
    const double reach = std::max(1.0, designWidth * twipsPerPixel * pixelsPerTwip()) / 2 + 2.5;
    return QRectF(t.map(twips.p1()), t.map(twips.p2()))
        .normalized()
        .adjusted(-reach, -reach, reach, reach);
}

QRectF Form::paintedPixels(const Control &c) const {
    const Design &d = c.props();
    // A pixel more for antialiasing and pictures rounded to whole pixels.
    constexpr double edge = 1.5;
    switch (d.kind) {
    case Kind::Label:
    case Kind::Image:
    case Kind::PictureBox:
    case Kind::Shape: {
        QRectF px = toPixels().mapRect(d.rect());
        if (d.kind == Kind::Label && d.autoSize)
            px.setSize(roomForText(d.caption, labelFont(d).pixelSize()));
        px.adjust(-edge, -edge, edge, edge);
        if (d.kind == Kind::Label && !d.opaque && !d.borderStyle)
            if (const std::optional<QRectF> ink = inkPixels(c))
                return ink->isEmpty() ? QRectF() : *ink & px;
        return px;
    }
    case Kind::Line:
        return strokePixels(QLineF(d.x1, d.y1, d.x2, d.y2), d.borderWidth);
    default:
        return {};
    }
}

QRect Form::hollowPixels(const Control &c) const {
    const Design &d = c.props();
    // A frame's pen runs just inside its rectangle; a pixel more for antialiasing.
    const auto inside = [](const QRectF &frame, double pen) {
        const QRectF in = frame.adjusted(pen + 1, pen + 1, -pen - 1, -pen - 1);
        const QPoint from(int(std::ceil(in.left())), int(std::ceil(in.top())));
        const QPoint to(int(std::floor(in.right())), int(std::floor(in.bottom())));
        return QRect(from, to - QPoint(1, 1));
    };
    if (d.kind == Kind::Shape && d.shapeType == ShapeType::Rectangle)
        return inside(toPixels().mapRect(d.rect()),
                      d.borderWidth * twipsPerPixel * pixelsPerTwip());
    // A boxed label's text stands at its top: below it, only the box's background.
    if (d.kind == Kind::Label && d.borderStyle && !d.opaque)
        if (const std::optional<QRectF> ink = inkPixels(c))
            return textInk::below(inside(labelPixels(d), borderPixels()), *ink);
    return {};
}

std::optional<QRectF> Form::inkPixels(const Control &c) const {
    const Design &d = c.props();
    const double inset = d.borderStyle ? borderPixels() : 0;
    return textInk::laidOut(labelFont(d), labelPixels(d).adjusted(inset, inset, -inset, -inset),
                            labelFlags(d), d.caption);
}

QRectF Form::labelPixels(const Design &d) const {
    QRectF px = toPixels().mapRect(d.rect());
    if (d.autoSize) // sized to its text, from its top left corner
        px.setSize(
            QFontMetrics(labelFont(d)).boundingRect(QRect(), labelFlags(d), d.caption).size());
    return px;
}

int Form::labelFlags(const Design &d) {
    return (d.centred ? Qt::AlignHCenter : Qt::AlignLeft) |
           (d.vcentred ? Qt::AlignVCenter : Qt::AlignTop) | (d.autoSize ? 0 : Qt::TextWordWrap);
}

bool Form::repaintsChanges() const {
    return surface && surface->isVisible() && surface->updatesEnabled();
}

void Form::repaintPixels(const QRectF &pixels) {
    if (repaintsChanges() && !pixels.isEmpty()) // else Qt would paint nothing
        surface->repaintLater(pixels.toAlignedRect());
}

void Form::placeWidget(Control &c) {
    QWidget *w = c.widget();
    if (!w || !surface)
        return;
    const Design &d = c.props();
    const double k = pixelsPerTwip();
    QRectF r = d.rect();
    r = d.container.isEmpty() ? toPixels().mapRect(r) : QTransform::fromScale(k, k).mapRect(r);
    w->setGeometry(r.toRect());
    w->setFont(widgetFont(d));
    if (auto *b = qobject_cast<QPushButton *>(w); b && !d.picture.isEmpty())
        b->setIconSize(r.size().toSize() - QSize(8, 8));
}

QRectF Form::designArea() const {
    const QRect host = formHost.hostArea();
    const QSizeF design =
        QSizeF(WindowStyle().width, WindowStyle().height) * formHost.hostScale() / twipsPerPixel;
    const QSizeF margins = (QSizeF(host.size()) - design) / 2;
    return {host.topLeft() + QPointF(margins.width(), margins.height()), design};
}

QSize Form::windowSize() const {
    if (windowStyle.type == WindowStyle::Screen)
        return formHost.hostArea().size();
    const double k = pixelsPerTwip();
    return {int(std::lround(clientWidth * k)), int(std::lround(clientHeight * k))};
}

QRectF Form::backgroundBox(QSizeF window) const {
    const QTransform t = toPixels();
    const double k = pixelsPerTwip() * twipsPerPixel; // pixels per design pixel
    const QPointF origin =
        windowStyle.backgroundFromWindowCorner ? QPointF() : QPointF(-t.dx() / k, -t.dy() / k);
    return {origin, window / k};
}

void Form::preparePictures() const {
    QList<pictures::Wanted> wanted;
    const QSize window = windowSize();
    if (!windowStyle.background.isEmpty())
        wanted.append({windowStyle.background, backgroundBox(window), window, true});
    const QTransform t = toPixels();
    for (const Design &d : layout())
        if (d.visible && showsPicture(d))
            wanted.append({d.picture, QRectF(), t.mapRect(d.rect()).size()});
    pictures::prepare(wanted, qApp->devicePixelRatio());
}

void Form::renderHiddenPictures() const {
    const QTransform t = toPixels();
    for (const Control *c : controls())
        if (const Design &d = c->props(); !d.visible && showsPicture(d))
            pictures::rendered(d.picture, t.mapRect(d.rect()).size(), surface->devicePixelRatioF());
}

void Form::refit() {
    if (!surface)
        return;
    const QRect host = formHost.hostArea();
    if (windowStyle.type == WindowStyle::Screen) {
        surface->setFixedSize(host.size()); // no resizing by the window manager
        surface->setGeometry(host);
    } else {
        const QSize size = windowSize();
        QRect g(QPoint(), size);
        if (windowStyle.type == WindowStyle::Dialog)
            g.moveCenter(host.center());
        else // the design's corner, wherever the screens' design area stands
            g.moveTopLeft(designArea().topLeft().toPoint());
        surface->setFixedSize(size);
        surface->setGeometry(g);
    }
    surface->setProperty(DesignStyle::scaleProperty, pixelsPerTwip() * twipsPerPixel);
    for (Control *c : controls())
        placeWidget(*c);
    surface->rescaled();
}

void Form::closedFromOutside() {
    unload();
}

bool Form::nativeWindowDestroyed(quintptr window) {
    if (!surface || !surface->testAttribute(Qt::WA_WState_Created) ||
        surface->internalWinId() != window)
        return false;
    surface->dropNativeWindow();
    closedFromOutside();
    if (isVisible()) // still meant to be seen
        show();
    return true;
}
