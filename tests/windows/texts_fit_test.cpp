// The faces the windows name are drawn in their chosen substitutes, and every text of every
// window fits its control as drawn: in the real fonts, with the control's own word wrap,
// beside its indicator.
#include "app/form2.h"
#include "app/form7.h"
#include "platform/drawn_texts.h"
#include "platform/fonts.h"
#include "player/form3.h"
#include "queue/queue_select.h"
#include "reset/form1.h"
#include "tests/program_fixture.h"

#include <QFontInfo>
#include <QImage>
#include <QPainter>
#include <functional>
#include <gtest/gtest.h>
#include <sstream>

namespace {

using platform::testing::DrawnText;

// The family a font resolves to, without the foundry that tells apart two copies of it.
std::string familyOf(const QFont& font)
{
    const QString family = QFontInfo(font).family();
    return family.left(family.indexOf(" [")).toStdString();
}

TEST(FontSubstitutes, EveryNamedFaceIsDrawnInItsSubstitute)
{
    for (const platform::FontSubstitute& s : platform::fontSubstitutes()) {
        for (const bool bold : {false, true}) {
            QFont font(s.named);
            font.setPointSizeF(9.75);
            font.setBold(bold);
            EXPECT_EQ(familyOf(font), s.drawnIn)
                << '"' << s.named << (bold ? "\" bold" : "\"") << " (is " << s.package
                << " installed?)";
        }
    }
    EXPECT_EQ(familyOf(QFont()), "Liberation Sans") << "the windows' base font";
}

// The rectangle of the ink of a text laid out as its control lays it out, with nothing cut
// off; pixels covered less than a quarter are the edges' smoothing and do not count.
QRect inkOf(const DrawnText& t)
{
    const QRect canvas = t.shown.united(t.layout).adjusted(-100, -100, 100, 100);
    QImage image(canvas.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.translate(-canvas.topLeft());
    painter.setFont(t.font);
    painter.setPen(Qt::black);
    painter.drawText(t.layout, t.flags | Qt::TextDontClip, t.text);
    painter.end();
    QRect ink;
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(line[x]) >= 64)
                ink |= QRect(x, y, 1, 1);
    }
    return ink.translated(canvas.topLeft());
}

std::string describe(const QRect& r)
{
    std::ostringstream out;
    out << r.width() << " x " << r.height() << " at " << r.x() << ", " << r.y();
    return out.str();
}

struct Window;

class TextsFit : public fixtures::ProgramTest, public ::testing::WithParamInterface<Window> {
public:
    using ProgramTest::media;
    using ProgramTest::startMainWindow;
};

// A window, opened and given the texts it sets itself.
struct Window {
    const char* name;
    std::function<platform::Form&(TextsFit&)> open;
};

// Every caption lies whole inside its control. The control draws it cut off at the edges
// of its layout too.
void expectWhole(const std::vector<DrawnText>& texts)
{
    for (const DrawnText& t : texts) {
        const QRect ink = inkOf(t);
        const QRect shown = t.shown & t.layout;
        EXPECT_TRUE(shown.contains(ink))
            << t.kind.toStdString() << " \"" << t.text.toStdString() << "\" in "
            << familyOf(t.font) << ' ' << t.font.pointSizeF() << " pt: its ink, "
            << describe(ink) << ", goes beyond what the control shows, " << describe(shown);
    }
}

TEST_P(TextsFit, EveryCaptionLiesWholeInsideItsControl)
{
    platform::Form& window = GetParam().open(*this);
    const std::vector<DrawnText> texts = platform::testing::drawnTexts(window);
    EXPECT_FALSE(texts.empty());
    expectWhole(texts);
}

// A row longer than its list is cut at the list's edge, as a classic list does; a shorter
// one, or one drawn in a taller face than the others, must not be.
TEST_P(TextsFit, EveryListRowHasTheRoomItsTextNeeds)
{
    platform::Form& window = GetParam().open(*this);
    for (const platform::testing::ListRow& row : platform::testing::listRows(window)) {
        EXPECT_GE(row.given.width(), std::min(row.asked.width(), row.listWidth))
            << '"' << row.text.toStdString() << '"';
        EXPECT_GE(row.given.height(), row.asked.height()) << '"' << row.text.toStdString() << '"';
    }
}

// Folders and files of short and long names, one nested inside another, and a name in
// scripts that other faces draw.
void writeLongAndShortNames(const fixtures::TempFolder& media)
{
    media.write("a.wav");
    media.write("A rather long name for a song that goes on.mid");
    media.write("\u0395\u03BB\u05E2\u05D1\u0639\u0631\u0628\u6B4C.wav");
    media.mkdir("Nested/A folder with a long name of its own");
}

quavelin::Form3& mainWindowAtMedia(TextsFit& test)
{
    writeLongAndShortNames(test.media);
    quavelin::Form3& main = test.startMainWindow();
    main.Dir1.setPath(test.media / "Nested/A folder with a long name of its own");
    main.File1.setPath(test.media.path());
    return main;
}

const Window windows[] = {
    {"Splash",
     [](TextsFit&) -> platform::Form& {
         quavelin::startProgram();
         return quavelin::forms::Form2.load();
     }},
    {"Main", [](TextsFit& test) -> platform::Form& { return mainWindowAtMedia(test); }},
    {"Information",
     [](TextsFit&) -> platform::Form& {
         quavelin::forms::Form7.Show();
         return quavelin::forms::Form7.load();
     }},
    {"Reset",
     [](TextsFit&) -> platform::Form& {
         quavelin::forms::Form1.Show();
         return quavelin::forms::Form1.load();
     }},
    {"Queue",
     [](TextsFit& test) -> platform::Form& {
         writeLongAndShortNames(test.media);
         quavelin::QueueSelect& queue = quavelin::forms::QueueSelect.load();
         queue.Show();
         queue.Dir1.setPath(test.media.path());
         queue.Command4_Click();   // "Add All": the list of chosen files gets its rows
         return queue;
     }},
};

INSTANTIATE_TEST_SUITE_P(EveryWindow, TextsFit, ::testing::ValuesIn(windows),
                         [](const auto& info) { return std::string(info.param.name); });

using MenuTexts = fixtures::ProgramTest;

TEST_F(MenuTexts, EveryItemOfTheMainWindowsMenusLiesWholeInsideIt)
{
    quavelin::Form3& main = startMainWindow();
    for (const platform::Menu* menu : {&main.Help, &main.FType, &main.Options})
        expectWhole(platform::testing::drawnTexts(*menu));
}

} // namespace
