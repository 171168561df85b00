// Unit names far wider than the list picker and the unit labels: each list row names its unit in
// full in its tool tip and shows no horizontal scroll bar; a label draws a caption too wide for it
// shortened, while its caption stays whole for the program.

#include "support/window_fixture.h"

#include <QFontMetrics>
#include <QListWidget>
#include <QScrollBar>

namespace vyx::test {
namespace {

using namespace vyx::ui;

const QString kYard = QStringLiteral("yard (US survey)");
const QString kLongest =
    QStringLiteral("calorie (international table) per second square centimetre degree celsius");

class ListLongNamesTest : public WindowTest {
protected:
    void SetUp() override {
        StartAdvanced(
            ',', CrLfLines({"Mixed|0|3||-"}),
            CrLfLines({"Long names", "metre|m||1|MS-1-", "yard (US survey)||Survey yard.|0,9144018|U----",
                       "calorie (international table) per second square centimetre degree "
                       "celsius||A unit of heat transfer.|41868|O-E--",
                       "foot|ft||0,3048|O-E--"}));
    }
};

TEST_F(ListLongNamesTest, ListRowsAreWholeAndNameTheirUnitsInTheirToolTips) {
    Click(0);
    ASSERT_TRUE(ListPicker().isVisible());
    QListWidget& list = *ListPicker().unitList;
    QStringList tips;
    for (int i = 0; i < list.count(); ++i) {
        tips << list.item(i)->toolTip();
        EXPECT_LE(list.visualItemRect(list.item(i)).right(), list.viewport()->rect().right())
            << list.item(i)->text().toStdString();
    }
    EXPECT_EQ(tips, (QStringList{"metre", kYard, kLongest, "foot"}));
    EXPECT_FALSE(list.horizontalScrollBar()->isVisible());
}

// A caption that fits is drawn as it is; one too wide ends in "…" within the label. The caption
// itself, copied to the counterpart and compared with "unused", stays whole, as does the tip.
TEST_F(ListLongNamesTest, ALabelShortensWhatItDrawsButNotItsCaption) {
    const struct {
        int place;
        QString unit;
        QString caption;
        bool shortened;
    } cases[] = {{0, "metre", "m", false}, {1, kYard, kYard, true}, {2, kLongest, kLongest, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.place);
        Pick(c.place, c.unit);
        for (const int place : {c.place, c.place + 4}) {
            Label& label = Place(place);
            EXPECT_EQ(label.text(), c.caption);
            const QString shown = label.ShownText();
            EXPECT_LE(QFontMetrics(label.PaintFont()).horizontalAdvance(shown), label.contentsRect().width());
            if (c.shortened) {
                EXPECT_TRUE(shown.endsWith(QChar(0x2026))) << shown.toStdString();
                EXPECT_TRUE(c.caption.startsWith(shown.chopped(1))) << shown.toStdString();
            } else {
                EXPECT_EQ(shown, c.caption);
            }
            HoverOver(place);
            EXPECT_EQ(label.toolTip(), c.unit);
        }
    }
}

} // namespace
} // namespace vyx::test
