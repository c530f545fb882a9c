// Draws an SVG picture into PNG files at the sizes asked for, with Qt Svg, the same
// renderer the program uses, so the desktop's icons look like the program's own.
//
//   render_icons <picture.svg> <size> <output.png> [<size> <output.png>]...
//
// A size is "48" (square) or "640x240". Output folders are made as needed.
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QSize>
#include <QString>
#include <QSvgRenderer>
#include <cstdio>

#include "resources/svg_image.h"

namespace {

constexpr int largestSide = 4096;

// "48" or "640x240"; false for anything else, or a side outside 1..largestSide.
bool parseSize(const QString& text, QSize& size)
{
    const QStringList sides = text.split(QLatin1Char('x'));
    if (sides.size() > 2)
        return false;
    bool widthOk = false;
    bool heightOk = false;
    const int width = sides.front().toInt(&widthOk);
    const int height = sides.back().toInt(&heightOk);
    if (!widthOk || !heightOk || width < 1 || height < 1 || width > largestSide
        || height > largestSide)
        return false;
    size = QSize(width, height);
    return true;
}

bool save(const QImage& image, const QString& fileName)
{
    const QString folder = QFileInfo(fileName).absolutePath();
    if (!QDir().mkpath(folder)) {
        std::fprintf(stderr, "render_icons: cannot make the folder %s\n", qPrintable(folder));
        return false;
    }
    if (!image.save(fileName, "PNG")) {
        std::fprintf(stderr, "render_icons: cannot write %s\n", qPrintable(fileName));
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 4 || argc % 2 != 0) {
        std::fprintf(stderr,
            "usage: render_icons <picture.svg> <size> <output.png> [<size> <output.png>]...\n"
            "       a size is 48 (square) or 640x240\n");
        return 2;
    }
    // Builds run without a screen; text in a picture still needs the font machinery.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);

    const QString pictureName = QString::fromLocal8Bit(argv[1]);
    QSvgRenderer renderer(pictureName);
    if (!renderer.isValid()) {
        std::fprintf(stderr, "render_icons: %s is not an SVG picture that can be read\n",
            qPrintable(pictureName));
        return 1;
    }
    for (int i = 2; i + 1 < argc; i += 2) {
        QSize size;
        if (!parseSize(QString::fromLocal8Bit(argv[i]), size)) {
            std::fprintf(stderr,
                "render_icons: \"%s\" is not a size: give 48 or 640x240 (1 to %d pixels)\n",
                argv[i], largestSide);
            return 2;
        }
        if (!save(art::drawSvg(renderer, size), QString::fromLocal8Bit(argv[i + 1])))
            return 1;
    }
    return 0;
}
