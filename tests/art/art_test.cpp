// The artwork compiled into the program, and the desktop icons drawn from it at build time.
#include <QColor>
#include <QImage>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QSvgRenderer>
#include <algorithm>
#include <cstdlib>
#include <gtest/gtest.h>
#include <utility>

#include "resources/svg_image.h"

namespace {

const QRgb toolbarGround = qRgb(0xC0, 0xC0, 0xC0);

QString resourceName(const char* picture)
{
    return QStringLiteral(":/art/%1.svg").arg(QLatin1String(picture));
}

QImage drawPicture(const char* picture, const QSize& size)
{
    QSvgRenderer renderer(resourceName(picture));
    return art::drawSvg(renderer, size);
}

// The largest difference, in any one colour channel or in opacity, between two pixels of
// the area: 0 for a flat area.
int colourSpread(const QImage& image, const QRect& area)
{
    int lowest[4] = {255, 255, 255, 255};
    int highest[4] = {0, 0, 0, 0};
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            const int channels[4] = {qRed(pixel), qGreen(pixel), qBlue(pixel), qAlpha(pixel)};
            for (int c = 0; c < 4; ++c) {
                lowest[c] = std::min(lowest[c], channels[c]);
                highest[c] = std::max(highest[c], channels[c]);
            }
        }
    }
    int spread = 0;
    for (int c = 0; c < 4; ++c)
        spread = std::max(spread, highest[c] - lowest[c]);
    return spread;
}

// Gathers what Qt reports while it is alive. Qt Svg leaves out a part whose reference it
// cannot resolve (a gradient, a reused shape) and says so only as a warning, so a picture
// can be "valid" and still lose parts.
class QtWarnings {
public:
    QtWarnings() : previous_(qInstallMessageHandler(&collect)) { said().clear(); }
    ~QtWarnings() { qInstallMessageHandler(previous_); }
    QtWarnings(const QtWarnings&) = delete;
    QtWarnings& operator=(const QtWarnings&) = delete;
    QString text() const { return said().join(QLatin1Char('\n')); }

private:
    static QStringList& said()
    {
        static QStringList messages;
        return messages;
    }
    static void collect(QtMsgType type, const QMessageLogContext&, const QString& message)
    {
        if (type != QtDebugMsg && type != QtInfoMsg)
            said() << message;
    }
    QtMessageHandler previous_;
};

struct Picture {
    const char* name;
    QSize size;
    bool coversItsGround; // a window shows it as it is; an icon sits on any background
};

void PrintTo(const Picture& picture, std::ostream* out) { *out << picture.name; }

class ArtworkPicture : public ::testing::TestWithParam<Picture> {};

TEST_P(ArtworkPicture, LoadsFromTheResourcesAtItsExactSizeAndDrawsWhole)
{
    const Picture& picture = GetParam();
    const QtWarnings warnings;
    QSvgRenderer renderer(resourceName(picture.name));
    ASSERT_TRUE(renderer.isValid()) << qPrintable(resourceName(picture.name));
    EXPECT_EQ(renderer.defaultSize(), picture.size);
    art::drawSvg(renderer, picture.size);
    EXPECT_EQ(warnings.text().toStdString(), "");
}

TEST_P(ArtworkPicture, IsOpaqueWhereAWindowShowsItAndClearAroundAnIcon)
{
    const Picture& picture = GetParam();
    const QImage image = drawPicture(picture.name, picture.size);
    const QRect whole(QPoint(0, 0), picture.size);
    if (picture.coversItsGround) {
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                ASSERT_EQ(qAlpha(image.pixel(x, y)), 255) << "at " << x << "," << y;
    } else {
        for (const QPoint corner : {whole.topLeft(), whole.topRight(), whole.bottomLeft(),
                 whole.bottomRight()})
            EXPECT_EQ(qAlpha(image.pixel(corner)), 0) << "at " << corner.x() << "," << corner.y();
    }
}

INSTANTIATE_TEST_SUITE_P(EveryPicture, ArtworkPicture,
    ::testing::Values(Picture{"splash", {640, 240}, true}, Picture{"toolbar", {270, 30}, true},
        Picture{"cd", {32, 32}, false}, Picture{"quavelin", {48, 48}, false}),
    [](const ::testing::TestParamInfo<Picture>& info) { return std::string(info.param.name); });

TEST(CdPicture, ShowsWhatIsBehindThroughItsHole)
{
    const QImage cd = drawPicture("cd", {32, 32});
    EXPECT_EQ(qAlpha(cd.pixel(15, 15)), 0);
    EXPECT_EQ(qAlpha(cd.pixel(16, 16)), 0);
    EXPECT_EQ(qAlpha(cd.pixel(16, 6)), 255); // the disc itself
}

TEST(SplashPicture, LeavesPlainTheAreasThatTheLabelsAndTheMarkCover)
{
    const QImage splash = drawPicture("splash", {640, 240});
    const struct {
        const char* what;
        QRect area;
    } plainAreas[] = {
        {"the waiting line, bottom left", QRect(QPoint(0, 224), QPoint(199, 239))},
        {"the version, bottom right", QRect(QPoint(504, 224), QPoint(639, 239))},
        {"the decorative mark, top right", QRect(QPoint(568, 32), QPoint(639, 64))},
    };
    // The ground's gentle shading is allowed; any drawing is not.
    constexpr int shading = 6;
    for (const auto& plain : plainAreas)
        EXPECT_LE(colourSpread(splash, plain.area), shading) << plain.what;
}

// The toolbar's click zones in pixel columns, first and last, left to right: Options, Type,
// Mixer, Refresh, Queue, Info.
constexpr std::pair<int, int> toolbarZones[] = {
    {0, 38}, {45, 78}, {96, 129}, {136, 169}, {184, 217}, {224, 265}};

bool inAZone(int column)
{
    return std::any_of(std::begin(toolbarZones), std::end(toolbarZones),
        [column](const auto& zone) { return column >= zone.first && column <= zone.second; });
}

TEST(ToolbarPicture, KeepsEveryPictureInsideItsClickZone)
{
    const QImage toolbar = drawPicture("toolbar", {270, 30});
    for (int x = 0; x < toolbar.width(); ++x) {
        if (inAZone(x))
            continue;
        for (int y = 0; y < toolbar.height(); ++y)
            ASSERT_EQ(toolbar.pixel(x, y), toolbarGround)
                << "between the zones, at " << x << "," << y;
    }
}

TEST(ToolbarPicture, HasAPictureInEveryClickZone)
{
    const QImage toolbar = drawPicture("toolbar", {270, 30});
    for (const auto& [first, last] : toolbarZones) {
        int drawn = 0;
        for (int x = first; x <= last; ++x)
            for (int y = 0; y < toolbar.height(); ++y)
                drawn += toolbar.pixel(x, y) != toolbarGround;
        const int area = (last - first + 1) * toolbar.height();
        EXPECT_GE(drawn, area / 5) << "zone " << first << "-" << last;
    }
}

class DesktopIcon : public ::testing::TestWithParam<int> {};

TEST_P(DesktopIcon, IsTheProgramsIconDrawnAtItsSize)
{
    const int side = GetParam();
    const QString file = QStringLiteral("%1/icons/hicolor/%2x%2/apps/quavelin.png")
                             .arg(QLatin1String(QUAVELIN_BUILD_DIR))
                             .arg(side);
    const QImage icon = QImage(file).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    ASSERT_FALSE(icon.isNull()) << qPrintable(file);
    ASSERT_EQ(icon.size(), QSize(side, side));

    // Drawn from the icon compiled into the program, and not left over from an older one.
    const QImage expected = drawPicture("quavelin", {side, side});
    int largestDifference = 0;
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            const QRgb got = icon.pixel(x, y);
            const QRgb want = expected.pixel(x, y);
            largestDifference = std::max({largestDifference, std::abs(qRed(got) - qRed(want)),
                std::abs(qGreen(got) - qGreen(want)), std::abs(qBlue(got) - qBlue(want)),
                std::abs(qAlpha(got) - qAlpha(want))});
        }
    }
    // Storing the drawing as PNG rounds each channel; a step or two is that, not a change.
    EXPECT_LE(largestDifference, 2);
}

INSTANTIATE_TEST_SUITE_P(HicolorSizes, DesktopIcon,
    ::testing::Values(16, 22, 24, 32, 48, 64, 128, 256));

} // namespace
