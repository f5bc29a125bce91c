// Renders the program's icon (an SVG drawn by hand) to the PNG sizes of the hicolor icon theme:
//   render-icon SOURCE.svg OUTPUT_ROOT SIZE...
// writes OUTPUT_ROOT/<size>x<size>/apps/<name>.png for each size. Runs at build time.
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <cstdio>

// Exit codes: 2 for bad usage (fewer than three arguments, or a size that is not a positive
// integer), 1 when the SVG cannot be read or a PNG cannot be written, 0 once every size is
// written.
int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 4) {
        std::fputs("usage: render-icon SOURCE.svg OUTPUT_ROOT SIZE...\n", stderr);
        return 2;
    }
    QSvgRenderer svg(args.at(1));
    if (!svg.isValid()) {
        std::fprintf(stderr, "render-icon: cannot read %s\n", qPrintable(args.at(1)));
        return 1;
    }
    // completeBaseName keeps all but the last suffix, so "a.b.svg" names the files "a.b.png".
    const QString name = QFileInfo(args.at(1)).completeBaseName();
    // Sizes are handled in argument order; the first bad one stops the run, and PNGs already
    // written for earlier sizes stay.
    for (const QString &text : args.mid(3)) {
        bool ok = false;
        const int size = text.toInt(&ok);
        if (!ok || size <= 0) {
            std::fprintf(stderr, "render-icon: bad size %s\n", qPrintable(text));
            return 2;
        }
        QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
        // A new QImage's pixels are uninitialised, so without this fill the parts the SVG leaves
        // undrawn would hold garbage instead of transparency.
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        svg.render(&painter, QRectF(0, 0, size, size));
        painter.end();
        // Both %2 take the one size: root "out" and size 48 give "out/48x48/apps".
        const QString folder = QStringLiteral("%1/%2x%2/apps").arg(args.at(2)).arg(size);
        const QString file = folder + QLatin1Char('/') + name + QStringLiteral(".png");
        if (!QDir().mkpath(folder) || !image.save(file, "PNG")) {
            std::fprintf(stderr, "render-icon: cannot write %s\n", qPrintable(file));
            return 1;
        }
    }
    return 0;
}
