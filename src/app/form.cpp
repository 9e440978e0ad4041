/*
 * Implements windows laid out in twips. Form keeps the controls, their name index, the event
 * handlers and the drawn strokes, and on load it creates a FormSurface widget that paints them and
 * turns mouse events back into Form calls. toPixels maps twips to widget pixels, centring Screen
 * windows in the host area and scaling by pixelsPerTwip. Most public accessors load the window
 * first, so touching a control or a size creates it. unload and destroy hand controls and the
 * surface to deleteLater, because a handler may still be running.
 */
#include "form.h"

#include "displaymode.h"
#include "palette.h"
#include "pictures.h"
#include "program.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QWidget>
#include <cmath>
#include <stdexcept>

namespace {

// A point is 20 twips, so a 10 pt font at 0.05 pixels per twip is 10 pixels high.
constexpr double twipsPerPoint = 20;
constexpr double twipsPerDesignPixel = DisplayMode::twipsPerPixel;

// The pixel size is rounded and is at least 1. Hinting is off for painted labels; placeWidget
// turns default hinting back on for real widgets.
QFont twipFont(const Design &d, double pixelsPerTwip) {
    QFont f(QStringLiteral("Liberation Sans"));
    f.setPixelSize(qMax(1, int(std::lround(d.pt * twipsPerPoint * pixelsPerTwip))));
    f.setBold(d.bold);
    f.setUnderline(d.underline);
    f.setHintingPreference(QFont::PreferNoHinting);
    return f;
}

} // namespace

// The top-level widget of a loaded window: paints the background, the painted
// controls and the surface drawing, and turns mouse events into the window's
// events.
class FormSurface : public QWidget {
public:
    // Delete-on-close is off: closeEvent refuses the close and lets the Form decide, and the Form
    // deletes the surface itself.
    explicit FormSurface(Form &form) : QWidget(nullptr), owner(form) {
        setAttribute(Qt::WA_DeleteOnClose, false);
        setMouseTracking(true);
        setWindowTitle(form.windowStyle.caption);
        setObjectName(form.name());
        switch (form.windowStyle.type) {
        case WindowStyle::Dialog:
            setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
            break;
        case WindowStyle::Screen:
        case WindowStyle::Panel:
            // Screens and panels have no frame; refit sizes and places them.
            setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
            break;
        }
    }

    // The topmost shown control under a point that takes mouse events.
    Control *hit(QPointF pixel) const {
        // The widget pixel is mapped back into twips with the inverse transform. Controls are then
        // tried from last to first, so a later control wins where two overlap. Only labels, images
        // and picture boxes are hit here, because buttons, frames and options are real widgets
        // that get their own mouse events.
        const QPointF p = owner.toPixels().inverted().map(pixel);
        const QList<Control *> all = owner.controls();
        for (auto it = all.rbegin(); it != all.rend(); ++it) {
            Control *c = *it;
            const Kind k = c->kind();
            if (!c->visible() || (k != Kind::Label && k != Kind::Image && k != Kind::PictureBox))
                continue;
            if (QRectF(c->left(), c->top(), c->width(), c->height()).contains(p))
                return c;
        }
        return nullptr;
    }

protected:
    void paintEvent(QPaintEvent *) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::TextAntialiasing);
        paintBackground(p);
        const QTransform t = owner.toPixels();
        for (Control *c : owner.controls()) {
            if (!c->visible())
                continue;
            p.save();
            if (!owner.paintControl(p, *c))
                paintControl(p, t, *c);
            p.restore();
        }
        for (const Form::Stroke &s : owner.drawing())
            paintLine(p, t, s.line, s.width, s.colour);
    }

    void mouseMoveEvent(QMouseEvent *e) override {
        Control *c = hit(e->position());
        // Over a control, the hand shows only if the control asks for it and is enabled; over the
        // background, it shows when the window takes background clicks.
        const bool hand = c ? c->props().hand && c->enabled() : owner.takesBackgroundClicks();
        setCursor(hand ? owner.program().handCursor() : QCursor(Qt::ArrowCursor));
        owner.pointerMoved(c ? c->name() : QString());
    }

    void mousePressEvent(QMouseEvent *e) override {
        Control *c = hit(e->position());
        // The press is remembered so that release can tell a click: both must land on the same
        // control.
        pressedOn = c ? c->name() : QString();
        if (c)
            owner.pressed(pressedOn, true);
    }

    void mouseReleaseEvent(QMouseEvent *e) override {
        // The press is cleared first, so a release without a press does nothing.
        const QString was = std::exchange(pressedOn, QString());
        if (was.isEmpty())
            return;
        owner.pressed(was, false);
        // The up handler may have unloaded the window, and then no click is sent.
        if (!owner.isLoaded())
            return;
        Control *c = hit(e->position());
        if (c && c->name() == was)
            owner.click(was);
    }

    void closeEvent(QCloseEvent *e) override {
        // The window system's close is refused; closedFromOutside decides, which unloads unless a
        // subclass overrides it.
        e->ignore();
        owner.closedFromOutside();
    }

    void resizeEvent(QResizeEvent *) override {
        // Real widgets are placed again for the new size.
        for (Control *c : owner.controls())
            owner.placeWidget(*c);
    }

private:
    void paintBackground(QPainter &p) {
        const QString &name = owner.windowStyle.background;
        if (name.isEmpty())
            return;
        const QTransform t = owner.toPixels();
        const double k = owner.pixelsPerTwip() * twipsPerDesignPixel; // pixels per design pixel
        // Unless the background is anchored at the window corner, its origin is shifted back by
        // the centring offset, so the picture lines up with the client area. box is the part of
        // the picture, in design pixels, that the widget covers.
        const QPointF origin = owner.windowStyle.backgroundFromWindowCorner
                                   ? QPointF()
                                   : QPointF(-t.dx() / k, -t.dy() / k);
        const QRectF box(origin, QSizeF(width() / k, height() / k));
        p.drawPixmap(0, 0, pictures::view(name, box, size(), devicePixelRatioF()));
    }

    void paintControl(QPainter &p, const QTransform &t, const Control &c) {
        const Design &d = c.props();
        const QRectF r(d.left, d.top, d.width, d.height);
        switch (d.kind) {
        case Kind::Label:
            paintLabel(p, t, c, r);
            break;
        case Kind::Image:
        case Kind::PictureBox: {
            const QRectF px = t.mapRect(r);
            if (!d.picture.isEmpty())
                p.drawPixmap(px.topLeft(),
                             pictures::rendered(d.picture, px.size(), devicePixelRatioF()));
            if (d.borderStyle)
                paintBorder(p, px);
            break;
        }
        case Kind::Shape: {
            p.setTransform(t);
            const double w = d.borderWidth * twipsPerDesignPixel;
            p.setPen(QPen(d.borderColor, w));
            p.setBrush(Qt::NoBrush);
            // The pen is centred on the outline, so the box is inset by half the pen width to keep
            // the stroke inside the control.
            const QRectF inside = r.adjusted(w / 2, w / 2, -w / 2, -w / 2);
            switch (d.shapeType) {
            case ShapeType::Rectangle:
                p.drawRect(inside);
                break;
            case ShapeType::RoundedSquare:
                // The corner radii are an eighth of the box's width and height.
                p.drawRoundedRect(inside, r.width() / 8, r.height() / 8);
                break;
            case ShapeType::Oval:
                p.drawEllipse(inside);
                break;
            }
            break;
        }
        case Kind::Line:
            paintLine(p, t, QLineF(d.x1, d.y1, d.x2, d.y2), d.borderWidth, d.borderColor);
            break;
        default:
            break;
        }
    }

    // A wire in whole device pixels, its ends on pixel centres when its width is
    // odd, so that a 1-pixel black wire stays one crisp black pixel wide.
    void paintLine(QPainter &p, const QTransform &t, const QLineF &twips, int designWidth,
                   const QColor &colour) {
        const double ratio = devicePixelRatioF();
        // The wire width in device pixels is rounded and at least one. A product of 2.6 rounds to
        // 3, which is odd, so the ends go on pixel centres.
        const double pen = std::max(
            1.0, std::round(designWidth * twipsPerDesignPixel * owner.pixelsPerTwip() * ratio));
        // Odd widths get a half-pixel offset: a 3-pixel pen centred at x+0.5 covers pixels x-1 to
        // x+1 exactly, while an even pen fits centred on a pixel edge.
        const double centre = std::fmod(pen, 2) == 1 ? 0.5 : 0;
        const auto snap = [&](QPointF at) {
            // Each end is mapped to device pixels, floored and offset, then divided back into
            // logical pixels for the painter.
            at = t.map(at) * ratio;
            return QPointF(std::floor(at.x()) + centre, std::floor(at.y()) + centre) / ratio;
        };
        p.setPen(QPen(colour, pen / ratio, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(snap(twips.p1()), snap(twips.p2()));
    }

    void paintLabel(QPainter &p, const QTransform &t, const Control &c, const QRectF &r) {
        const Design &d = c.props();
        QRectF px = t.mapRect(r);
        p.setFont(owner.labelFont(d));
        // Auto-sized labels do not wrap; the others wrap within their box.
        const int flags = (d.centred ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignTop |
                          (d.autoSize ? 0 : Qt::TextWordWrap);
        if (d.autoSize) // sized to its text, from its top left corner
            px.setSize(p.fontMetrics().boundingRect(QRect(), flags, d.caption).size());
        if (d.opaque)
            p.fillRect(px, d.back);
        if (d.borderStyle)
            paintBorder(p, px);
        p.setPen(d.enabled ? d.fore : qbColor(8));
        p.setClipRect(px);
        // Bordered labels keep their text inside the border line.
        const double inset = d.borderStyle ? owner.borderPixels() : 0;
        p.drawText(px.adjusted(inset, inset, -inset, -inset), flags, d.caption);
    }

    void paintBorder(QPainter &p, const QRectF &px) {
        const double w = owner.borderPixels();
        p.setPen(QPen(Qt::black, w));
        p.setBrush(Qt::NoBrush);
        p.drawRect(px.adjusted(w / 2, w / 2, -w / 2, -w / 2));
    }

    Form &owner;
    QString pressedOn;
    const QString background = QStringLiteral("(background)");
};

Form::Form(Program &program, const QString &name, const WindowStyle &style)
    : windowStyle(style), prog(program), formName(name), clientWidth(style.width),
      clientHeight(style.height) {}

Form::~Form() {
    discardControls();
}

// Loading twice does nothing. The size is reset to the designed one, so sizes set before an unload
// do not survive it. loadedChanged is emitted before Form_Load runs.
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

// Form_Unload runs while the controls still exist.
void Form::unload() {
    if (!loaded)
        return;
    Form_Unload();
    discardControls();
}

// Unlike unload, this skips Form_Unload.
void Form::destroy() {
    discardControls();
}

void Form::discardControls() {
    if (!loaded)
        return;
    // loaded is cleared before anything is released, so a repeated discard returns at once.
    loaded = false;
    shown = false;
    strokes.clear();
    byName.clear();
    // A handler of this window may still be running: let the objects go later.
    for (auto &c : items) {
        if (c->kind() == Kind::Timer)
            c->setInterval(0); // a discarded timer ticks no more
        // release hands the Control from its unique_ptr to deleteLater, so the clear below frees
        // nothing a running handler may still use.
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

// Every control is created and named before any widget is made, so an option's container lookup
// finds its frame. The frame's widget exists only if the frame comes earlier in the layout;
// otherwise the option is parented to the surface.
void Form::createControls() {
    surface = new FormSurface(*this);
    for (const Design &d : layout()) {
        auto c = std::make_unique<Control>(*this, d);
        // Any change to a control repaints the whole surface.
        connect(c.get(), &Control::changed, surface, qOverload<>(&QWidget::update));
        byName.insert(d.name, c.get());
        items.push_back(std::move(c));
    }
    for (auto &c : items) {
        const Design &d = c->props();
        QWidget *w = nullptr;
        const QString name = d.name;
        if (d.kind == Kind::Button) {
            auto *b = new QPushButton(surface);
            if (!d.picture.isEmpty())
                b->setIcon(QIcon(pictures::path(d.picture)));
            connect(b, &QPushButton::clicked, this, [this, name] { click(name); });
            w = b;
        } else if (d.kind == Kind::Frame) {
            w = new QGroupBox(surface);
        } else if (d.kind == Kind::Option) {
            Control *frame = byName.value(d.container);
            auto *o = new QRadioButton(frame && frame->widget() ? frame->widget() : surface);
            connect(o, &QRadioButton::clicked, this, [this, name] { click(name); });
            w = o;
        }
        if (w) {
            w->setObjectName(name);
            if (d.hand)
                w->setCursor(prog.handCursor());
            c->attachWidget(w);
        }
    }
    refit();
}

// Loads the window if needed; an unknown name throws std::out_of_range naming both the form and
// the control.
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

void Form::show() {
    load();
    // The counter is shared by every Form, so the window shown last has the highest raisedAt.
    static quint64 lastRaised = 0;
    shown = true;
    raisedAt = ++lastRaised;
    refit();
    surface->show();
    if (QGuiApplication::platformName() != QLatin1String("offscreen")) // it cannot stack
        surface->raise();
    surface->activateWindow();
}

void Form::hide() {
    load();
    shown = false;
    surface->hide();
}

void Form::setVisible(bool on) {
    on ? show() : hide();
}

// A window that was shown and later unloaded reads as hidden, since discarding also clears shown.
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

// Width and height are in twips, and changing either refits the surface and every widget.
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
    // Each stroke keeps the drawWidth and drawColor in force at the call, and it lasts until
    // Refresh or unload.
    strokes.append({QLineF(x1, y1, x2, y2), drawWidth, drawColor});
    surface->update();
}

void Form::Refresh() {
    load();
    strokes.clear();
    surface->update();
}

// Returns false for an unknown or unclickable control. An option is set on before its handler
// runs, so the handler reads the new value.
bool Form::click(const QString &name) {
    Control *c = find(name);
    if (!c || !c->clickable())
        return false;
    if (c->kind() == Kind::Option)
        c->setValue(true);
    // value returns a copy, so the handler stays alive even if the map entry is replaced while it
    // runs.
    const Handler h = clicks.value(name);
    if (h)
        h();
    return true;
}

// An empty name means the background, which runs the form's move handler; otherwise the control's
// move handler runs if the control is clickable.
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

// Ticks that arrive after unload are ignored.
void Form::dispatchTick(Control &timer) {
    const Handler h = ticks.value(timer.name());
    if (loaded && h)
        h();
}

QWidget *Form::window() const {
    return surface;
}

// Screen windows fit the host area at the smaller of the two scales, so the whole client area
// shows. A 1920x1080 host and a 15360x11520-twip client give min(0.125, 0.09375) = 0.09375. Other
// windows use the host's scale over twips per pixel.
double Form::pixelsPerTwip() const {
    const DisplayMode &d = prog.display();
    const QRect host = d.hostArea();
    if (windowStyle.type == WindowStyle::Screen)
        return std::min(host.width() / clientWidth, host.height() / clientHeight);
    return d.hostScale() / DisplayMode::twipsPerPixel;
}

QTransform Form::toPixels() const {
    const double k = pixelsPerTwip();
    QTransform t;
    if (windowStyle.type == WindowStyle::Screen) {
        const QRect host = prog.display().hostArea();
        // This centres the scaled client area. With the numbers above, 15360 × 0.09375 = 1440
        // pixels wide, so the x offset is (1920 − 1440) / 2 = 240 and the y offset is 0.
        t.translate((host.width() - clientWidth * k) / 2, (host.height() - clientHeight * k) / 2);
    }
    t.scale(k, k);
    return t;
}

QFont Form::labelFont(const Design &d) const {
    return twipFont(d, pixelsPerTwip());
}

// A border is one design pixel in window pixels, and at least one pixel.
double Form::borderPixels() const {
    return std::max(1.0, pixelsPerTwip() * twipsPerDesignPixel);
}

void Form::placeWidget(Control &c) {
    QWidget *w = c.widget();
    if (!w || !surface)
        return;
    const Design &d = c.props();
    const double k = pixelsPerTwip();
    QRectF r(d.left, d.top, d.width, d.height);
    // Controls inside a frame are placed relative to the frame, so they are scaled but not shifted
    // by the centring.
    r = d.container.isEmpty() ? toPixels().mapRect(r) : QTransform::fromScale(k, k).mapRect(r);
    w->setGeometry(r.toRect());
    QFont f = twipFont(d, k);
    f.setHintingPreference(QFont::PreferDefaultHinting);
    w->setFont(f);
    if (auto *b = qobject_cast<QPushButton *>(w); b && !d.picture.isEmpty())
        b->setIconSize(r.size().toSize() - QSize(8, 8));
}

void Form::refit() {
    if (!surface)
        return;
    const QRect host = prog.display().hostArea();
    // Screens cover the whole host area; dialogs are centred on it and panels sit at its top left,
    // both at a fixed size.
    if (windowStyle.type == WindowStyle::Screen) {
        surface->setGeometry(host);
    } else {
        const double k = pixelsPerTwip();
        const QSize size(int(std::lround(clientWidth * k)), int(std::lround(clientHeight * k)));
        QRect g(QPoint(), size);
        if (windowStyle.type == WindowStyle::Dialog)
            g.moveCenter(host.center());
        else
            g.moveTopLeft(host.topLeft());
        surface->setFixedSize(size);
        surface->setGeometry(g);
    }
    for (Control *c : controls())
        placeWidget(*c);
    surface->update();
}

void Form::closedFromOutside() {
    // The default answer to a close from the window system; subclasses may override it.
    unload();
}
