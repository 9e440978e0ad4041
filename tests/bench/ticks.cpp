// The reference an 8-bit run is measured against: the least a Qt Widgets
// program does at each of a run's 17 steps, half a second apart, from a
// click: change a few digits on a full-screen window.
#include <QApplication>
#include <QLabel>
#include <QScreen>
#include <QTimer>

class Ticking : public QWidget {
public:
    Ticking() : digits(QStringLiteral("0"), this) {
        digits.setGeometry(100, 100, 120, 40);
        step.setInterval(500);
        connect(&step, &QTimer::timeout, this, [this] {
            digits.setText(QString::number(++steps));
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
    QLabel digits;
    QTimer step;
    int steps = 0;
};

int main(int argc, char **argv) {
    QApplication app(argc, argv);
    Ticking window;
    window.setGeometry(window.screen()->geometry()); // without a window manager as well
    window.showFullScreen();
    return QApplication::exec();
}
