// The reference the program's launch is measured against: the least a Qt
// Widgets program does to fill the screen with a line of text.
#include <QApplication>
#include <QLabel>

int main(int argc, char **argv) {
    QApplication app(argc, argv);
    QLabel label(QStringLiteral("Hello, world"));
    label.setAlignment(Qt::AlignCenter);
    label.showFullScreen();
    return QApplication::exec();
}
