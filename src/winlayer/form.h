#pragma once
// src/winlayer/ is the window layer: forms, controls, design rows, the
// surface, timers, palette, numbers, pictures and the embedded font.  It uses
// Qt only; what it needs from above comes through FormHost.
//
// One object per window class for the whole run.  The object keeps the window's
// variables; its controls exist only while it is loaded.  Touching a control of
// an unloaded window loads it (runs its load steps) without showing it; unload
// runs the unload steps and destroys the controls, and the next load recreates
// them in their design state.

#include "control.h"
#include "design.h"
#include "formHost.h"
#include "spoken.h"

#include <QFont>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QTransform>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QRegularExpression;
class QPainter;
class FormSurface;

struct WindowStyle {
    enum Type {
        Screen, // covers the host area; its canvas is fitted into it, centred
        Dialog, // a fixed-size dialog with a title bar and a close box, centred
        Panel   // borderless, at the design area's top left corner
    };
    Type type = Screen;
    double width = 15360, height = 11520;    // client size in twips
    QString background;                      // picture drawn from the canvas' top left
    QString caption;                         // the stored caption, the default window title
    bool backgroundFromWindowCorner = false; // or from the window's, margins and all
};

class Form : public QObject {
    Q_OBJECT
public:
    // Twips to one pixel of the 1024 by 768 design.
    static constexpr double twipsPerPixel = 15;

    Form(FormHost &host, const QString &name, const WindowStyle &style);
    ~Form() override;

    const QString &name() const { return formName; }
    FormHost &host() const { return formHost; }

    bool isLoaded() const { return loaded; }
    void load();
    void unload();
    // Ending the program: the controls go without running the unload steps.
    void destroy();

    void show();
    void hide();
    // A shown window comes back in front of every other, minimised or not.
    void bringToFront();
    void setVisible(bool on);
    bool isVisible() const;
    // Later shown windows stand in front of earlier ones.
    quint64 stackOrder() const { return raisedAt; }
    // That of the window raised last.
    static quint64 lastStackOrder();
    // A screen covers the whole host area, opaque.
    bool fillsHost() const { return windowStyle.type == WindowStyle::Screen; }
    bool isDialog() const { return windowStyle.type == WindowStyle::Dialog; }
    // The window this one belongs to: shown, it stays above that window, goes
    // with it when it is minimised, and has no entry of its own in the task
    // list.
    void setOwner(Form &owner) { ownedBy = &owner; }
    Form *owner() const { return ownedBy; }
    // What the window system lists the window as; set each time it is shown.
    virtual QString windowTitle() const { return windowStyle.caption; }

    // The control of that name, loading the window first if needed.
    Control &ctl(const QString &name);
    // The control of that name if the window is loaded; never loads.
    Control *find(const QString &name) const;
    QList<Control *> controls() const;

    double width();
    double height();
    void setWidth(double twips);
    void setHeight(double twips);

    // Surface drawing; a repaint (Refresh) wipes it.
    void setDrawWidth(int pixels) { drawWidth = pixels; }
    void setDrawColor(const QColor &c) { drawColor = c; }
    void drawLine(double x1, double y1, double x2, double y2);
    void Refresh();
    struct Stroke {
        QLineF line;
        int width;
        QColor colour;
    };
    // The window pixels a stroke of a line in twips paints, antialiasing included.
    QRectF strokePixels(const QLineF &twips, int designWidth) const;
    const QList<Stroke> &drawing() const { return strokes; }

    // What a person's click, press, release or pointer move does; each acts only
    // when the control could be clicked (shown, enabled, window shown).
    bool click(const QString &name);
    void pointerMoved(const QString &controlOrEmpty);
    // A click on the window itself, outside its controls.
    bool clickBackground();
    bool takesBackgroundClicks() const { return bool(formClick); }
    void pressed(const QString &name, bool down);

    // The top-level widget while loaded.
    QWidget *window() const;
    // Where the 1024 by 768 design stands on the host area, as the full-screen
    // screens show it: scaled to fit and centred.  A panel stands at its top left.
    QRectF designArea() const;
    // Twips of the canvas to pixels of the window.
    QTransform toPixels() const;
    double pixelsPerTwip() const;

    // The part of the background picture, in the picture's own pixels, that a
    // window of that size in pixels shows.
    QRectF backgroundBox(QSizeF window) const;
    // Starts rendering the pictures the window shows on a worker thread, so
    // that its first paint finds them ready: for the window shown first,
    // while the program builds it.
    void preparePictures() const;
    // Renders the pictures of its hidden controls, for a window that shows:
    // a run shows them between two ticks.
    void renderHiddenPictures() const;

    // Hooks for the window layer.
    void dispatchTick(Control &timer);
    void placeWidget(Control &control);
    void refit();
    // The window pixels a control paints on the surface, antialiasing
    // included, shown or not; empty for widgets and timers, which it does not.
    QRectF paintedPixels(const Control &control) const;
    // Whole window pixels inside those that the control's painting leaves
    // alone: the inside of an unfilled rectangular frame; empty for the rest.
    QRect hollowPixels(const Control &control) const;
    // Repaints that part of the surface, if there is one.
    void repaintPixels(const QRectF &pixels);
    // Whether a change is painted now: the surface is shown and not covered.
    bool repaintsChanges() const;
    // A screen may paint one of its controls itself; return true when done.
    virtual bool paintControl(QPainter &, const Control &) { return false; }
    // Where a label's text puts its glyphs, in window pixels: a change of a
    // label without background or border repaints that much.  A screen that
    // paints a label itself says where, or nothing when anywhere in it.
    virtual std::optional<QRectF> inkPixels(const Control &label) const;
    // Where a label the window layer paints stands (sized to its text if it
    // fits it) and how its text is laid out in it.
    QRectF labelPixels(const Design &d) const;
    static int labelFlags(const Design &d);
    // What such a painting matches the others with: the font a label of that
    // design shows at the window's current scale, and the width in pixels of a
    // single-line border, which is also the inset of a bordered label's text.
    QFont labelFont(const Design &d) const;
    double borderPixels() const;
    // Every font the window's texts are drawn in at its current scale, a
    // button's in both weights.
    QList<QFont> fontsInUse() const;
    // Where a label paints each match of a pattern in its caption: the
    // horizontal centres, in window pixels, for screens that set other text
    // in columns under a heading.
    QList<double> tokenCentres(const Control &label, const QRegularExpression &token) const;
    // The other way round: paints a label (its border too) with each match of
    // a pattern in its caption centred on a column of its own, x in twips;
    // matches beyond the last column are left out.
    void paintInColumns(QPainter &p, const Control &label, const QRegularExpression &token,
                        const QList<double> &columns) const;
    // The line such a label's words stand in, with room for their glyphs.
    QRectF columnsLine(const Control &label) const;
    // A single-line border just inside a rectangle of window pixels.
    void paintBorder(QPainter &p, const QRectF &pixels) const;
    // Closed by the window manager (or Alt+F4): default unloads the window.
    virtual void closedFromOutside();
    // The platform says a native window was destroyed.  When it was this
    // window's, that is a close from outside, and a later show builds a new
    // native window; returns whether it was.
    bool nativeWindowDestroyed(quintptr window);

    // Keyboard and screen reader.  Whether a click or a pointer move over the
    // control does anything; Escape presses the first of the escape controls
    // that can be clicked, or closes a window that Escape closes as its close
    // box does; Enter on an option, a check box or nothing the default button.
    bool handlesClick(const QString &name) const { return clicks.contains(name); }
    bool handlesPointer(const QString &name) const { return moves.contains(name); }
    const QStringList &escapeControls() const { return escapes; }
    bool escapeCloses() const { return closeOnEscape; }
    const QString &defaultButton() const { return enterButton; }
    // The control a window reached from the keyboard starts on, whatever had
    // the focus before; none: the one that had it, or the first.  A window
    // shown with nothing focused starts on it even before any key.
    virtual QString keyboardStart() const { return {}; }
    virtual Spoken spoken(const Control &) const { return {}; }
    virtual QString spokenTitle() const { return windowStyle.caption; }
    // The table the window shows, read from its controls; none by default.
    virtual SpokenGrid spokenGrid() const { return {}; }
    // Where a cell of that table stands on the canvas, in twips.  A window that
    // places its cells lets the keyboard into its table, where the arrows go
    // from cell to cell.
    virtual QRectF spokenCellPlace(int /*row*/, int /*column*/) const { return {}; }
    // A window that asks something is read as a dialog: a screen reader says
    // its labels, its message among them, when it shows.
    virtual bool spokenAsDialog() const { return false; }
    // What the window has just shown that a screen reader should say on its
    // own (a result, a finished step); empty while there is nothing to say.
    virtual QString spokenNews() const { return {}; }

signals:
    void loadedChanged(bool loaded);

protected:
    virtual QList<Design> layout() const = 0;
    virtual void Form_Load() {}
    virtual void Form_Unload() {}

    using Handler = std::function<void()>;
    void onClick(const QString &control, Handler h) { clicks[control] = std::move(h); }
    void onMouseMove(const QString &control, Handler h) { moves[control] = std::move(h); }
    void onMouseDown(const QString &control, Handler h) { downs[control] = std::move(h); }
    void onMouseUp(const QString &control, Handler h) { ups[control] = std::move(h); }
    void onTick(const QString &timer, Handler h) { ticks[timer] = std::move(h); }
    void onFormMouseMove(Handler h) { formMove = std::move(h); }
    void onFormClick(Handler h) { formClick = std::move(h); }
    void onEscape(const QStringList &controls) { escapes = controls; }
    void onEscapeClose() { closeOnEscape = true; }
    void onEnter(const QString &button) { enterButton = button; }

    WindowStyle windowStyle;

private:
    friend class FormSurface;
    void createControls();
    void discardControls();
    QSizeF screenSize() const;
    void runClick(const QString &name);
    // The window's size in pixels on the host.
    QSize windowSize() const;
    // The font a widget of that design shows at the window's current scale.
    QFont widgetFont(const Design &d) const;

    FormHost &formHost;
    QString formName;
    bool loaded = false;
    bool shown = false;
    quint64 raisedAt = 0;
    double clientWidth, clientHeight;
    std::vector<std::unique_ptr<Control>> items;
    QHash<QString, Control *> byName;
    QPointer<FormSurface> surface;
    Form *ownedBy = nullptr;
    QHash<QString, Handler> clicks, moves, downs, ups, ticks;
    Handler formMove, formClick;
    QStringList escapes;
    bool closeOnEscape = false;
    QString enterButton;
    QList<Stroke> strokes;
    int drawWidth = 1;
    QColor drawColor = Qt::black;
};
