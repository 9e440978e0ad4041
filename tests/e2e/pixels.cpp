// Reads a screenshot for the end-to-end tests: prints its size, then the
// colour of each point asked for, one "X,Y RED GREEN BLUE" a line (0 to 255).
//
//   ozmaila-pixels FILE [X,Y...]

#include <QImage>
#include <QStringList>
#include <QTextStream>

int main(int argc, char **argv) {
    QTextStream out(stdout), err(stderr);
    if (argc < 2) {
        err << "usage: ozmaila-pixels FILE [X,Y...]\n";
        return 2;
    }
    const QImage image(QString::fromLocal8Bit(argv[1]));
    if (image.isNull()) {
        err << "ozmaila-pixels: cannot read " << argv[1] << "\n";
        return 1;
    }
    out << image.width() << "x" << image.height() << "\n";
    for (int i = 2; i < argc; ++i) {
        const QStringList xy = QString::fromLocal8Bit(argv[i]).split(u',');
        const QPoint p(xy.value(0).toInt(), xy.value(1).toInt());
        if (xy.size() != 2 || !image.rect().contains(p)) {
            err << "ozmaila-pixels: no point " << argv[i] << " in the picture\n";
            return 1;
        }
        const QRgb c = image.pixel(p);
        out << argv[i] << " " << qRed(c) << " " << qGreen(c) << " " << qBlue(c) << "\n";
    }
    return 0;
}
