// The reference an 8-bit run is measured against: the least a Qt Widgets
// program does to change a line of text on a full screen at each of a run's
// 17 steps, half a second apart, from a click.
#include <QApplication>
#include <QLabel>
#include <QScreen>
#include <QTimer>

class Ticking : public QLabel {
public:
    Ticking() : QLabel(QStringLiteral("0")) {
        setAlignment(Qt::AlignCenter);
        step.setInterval(500);
        connect(&step, &QTimer::timeout, this, [this] {
            setText(QString::number(++steps));
            if (steps == 17)
                step.stop();
        });
    }

protected:
    void mousePressEvent(QMouseEvent *) override {
        if (steps == 0)
            step.start();
    }

private:
    QTimer step;
    int steps = 0;
};

int main(int argc, char **argv) {
    QApplication app(argc, argv);
    Ticking label;
    label.setGeometry(label.screen()->geometry()); // without a window manager as well
    label.showFullScreen();
    return QApplication::exec();
}
