// The small windows as laid out: every control where designed, and every control whole within
// the window, so that a person can read each text and reach each button.

#include "support/window_fixture.h"
#include "ui/auxiliary/aboutwindow.h"
#include "ui/auxiliary/downloadwindow.h"
#include "ui/auxiliary/welcomewindow.h"
#include "ui/browse/encyclopedia.h"
#include "ui/browse/unittreepicker.h"
#include "ui/windows.h"

#include <QTest>

namespace vyx::test {
namespace {

using namespace vyx::ui;

class LayoutTest : public WindowTest {
protected:
    void SetUp() override { StartActive(); }
};

TEST_F(LayoutTest, WelcomeWindow) {
    WelcomeWindow& w = GetWelcomeWindow();
    ExpectLaidOut(w, {{w.greeting, "greeting", 120, 120, 4455, 495},
                      {w.welcomeText, "welcome text", 240, 720, 4335, 1935},
                      {w.closeButton, "Close", 3480, 2760, 1065, 315}});
    // The close button can be seen and used.
    QTest::mouseClick(w.closeButton, Qt::LeftButton);
    EXPECT_FALSE(w.isVisible());
}

TEST_F(LayoutTest, AboutWindowsOkButtonIsTheWayOut) {
    AboutWindow& w = GetAboutWindow();
    ExpectLaidOut(w, {{w.banner, "banner", 0, 0, 6000, 1185},
                      {w.credits, "credits", 120, 1200, 5775, 1455},
                      {w.okButton, "OK", 2500, 2880, 1065, 315}});
    EXPECT_FALSE(w.windowFlags() & Qt::WindowCloseButtonHint) << "so OK must be in sight";
}

TEST_F(LayoutTest, DownloadWindow) {
    DownloadWindow& w = GetDownloadWindow();
    ExpectLaidOut(w, {{w.titlePicture, "title", 840, 120, 3060, 375},
                      {w.downloadText, "download text", 120, 600, 2655, 2055},
                      {w.downloadSiteButton, "download site", 3000, 615, 1650, 735},
                      {w.homepageButton, "homepage", 3000, 1440, 1650, 735},
                      {w.closeButton, "Close", 3600, 2400, 1065, 315}});
}

TEST_F(LayoutTest, EveryLongTextFitsItsLabel) {
    const struct {
        const char* name;
        Label* label;
    } texts[] = {{"welcome", GetWelcomeWindow().welcomeText},
                 {"credits", GetAboutWindow().credits},
                 {"download", GetDownloadWindow().downloadText}};
    for (const auto& t : texts) {
        SCOPED_TRACE(t.name);
        const QRect needed = QFontMetrics(t.label->font())
                                 .boundingRect(t.label->contentsRect(),
                                               Qt::TextWordWrap | t.label->alignment(), t.label->text());
        EXPECT_LE(needed.height(), t.label->contentsRect().height());
    }
}

TEST_F(LayoutTest, Encyclopedia) {
    Encyclopedia& w = GetEncyclopedia();
    ExpectLaidOut(w, {{w.booksPicture, "books", 120, 120, 1020, 900},
                      {w.titlePicture, "title", 1680, 240, 2910, 465},
                      {w.versionLine, "version line", 1200, 720, 3855, 255},
                      {w.closeButton, "Close", 4200, 960, 1065, 315},
                      {w.topicLine, "topic line", 600, 1080, 3540, 255},
                      {w.descriptionText, "description", 120, 1440, 5175, 1935}});
}

// The controls stand in the client area inside the one-pixel border. The help line's last row of
// pixels lies under the bottom border, so it alone is not held to the whole-within check.
TEST_F(LayoutTest, UnitTreePickerInsideItsBorder) {
    UnitTreePicker& w = GetUnitTreePicker();
    EXPECT_EQ(w.size(), QSize(214, 185)) << "3210 x 2775, border included";
    ExpectLaidOut(w,
                  {{w.tree, "tree", 45, 0, 2775, 2415},
                   {w.helpLine, "help line", 0, 2520, 3135, 255, kUnderEdge},
                   {&w.pictureButtons(0), "info", 2880, 120, 300, 315},
                   {&w.pictureButtons(2), "close", 2880, 2160, 300, 315}},
                  QPoint(1, 1));
}

// The topic line ends before the Close button, so that the button hides no part of it; a topic
// too long for it is drawn shortened with "…", whole in the line's caption and tool tip.
TEST_F(LayoutTest, TopicLineStopsShortOfTheCloseButton) {
    Encyclopedia& w = GetEncyclopedia();
    const struct {
        const char* name;
        bool shortened;
    } cases[] = {{"metre", false},
                 {"kilocalorie (international table) per hour square metre degree celsius", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        w.ShowTopic(QString::fromLatin1(c.name), QStringLiteral("text"));
        Pump();
        const QString topic = QStringLiteral("Topic: ") + QString::fromLatin1(c.name);
        EXPECT_LT(w.topicLine->geometry().right(), w.closeButton->geometry().left());
        EXPECT_EQ(w.topicLine->text(), topic);
        EXPECT_EQ(w.topicLine->toolTip(), topic);
        const QString shown = w.topicLine->ShownText();
        EXPECT_LE(QFontMetrics(w.topicLine->PaintFont()).horizontalAdvance(shown),
                  w.topicLine->contentsRect().width());
        EXPECT_EQ(shown, c.shortened ? topic.left(shown.size() - 1) + QChar(0x2026) : topic);
    }
}

} // namespace
} // namespace vyx::test
