// The reference the program's launch is measured against: the least a Qt
// Widgets program does to fill the screen with a line of text.
#include <QApplication>
#include <QLabel>
#include <QScreen>

int main(int argc, char **argv) {
    QApplication app(argc, argv);
    QLabel label(QStringLiteral("Hello, world"));
    label.setAlignment(Qt::AlignCenter);
    // The screen's size asked for too: without a window manager nothing
    // makes a window full-screen but itself.
    label.setGeometry(label.screen()->geometry());
    label.showFullScreen();
    return QApplication::exec();
}
