// Unit names far wider than the tree picker and the unit fields: each tree row names its unit in
// full in its tool tip, and a picked name shows from its first character.

#include "support/window_fixture.h"

#include <QTest>

namespace vyx::test {
namespace {

using namespace vyx::ui;

const QString kPerFoot =
    QStringLiteral("btu (thermochemical) per hour square foot degree fahrenheit of the old tables");
const QString kPerMetre =
    QStringLiteral("btu (thermochemical) per hour square metre degree fahrenheit of the old tables");

class TreeLongNamesTest : public WindowTest {
protected:
    void SetUp() override {
        folder.Write(QStringLiteral("file1.dat"),
                     CrLfLines({"Long names", "watt per square metre kelvin|W/m2K||1|MS-1-",
                                "btu (thermochemical) per hour square foot degree fahrenheit of the old "
                                "tables|||5,678|U----",
                                "btu (thermochemical) per hour square metre degree fahrenheit of the old "
                                "tables|||0,5|O-E--"}));
        folder.Write(QStringLiteral("file2.dat"), CrLfLines({"Heat transfer|0|2||-"}));
        RunMain();
        Activate(Main());
    }

    QTreeWidget& Tree() const { return *TreePicker().tree; }
};

TEST_F(TreeLongNamesTest, EveryUnitRowNamesItsUnitInItsToolTip) {
    OpenPicker(3);
    QStringList tips;
    for (int g = 0; g < Tree().topLevelItemCount(); ++g) {
        const QTreeWidgetItem* group = Tree().topLevelItem(g);
        EXPECT_EQ(group->toolTip(0), QString()) << "a group row keeps the tree's own tip";
        for (int k = 0; k < group->childCount(); ++k)
            tips << group->child(k)->toolTip(0);
    }
    EXPECT_EQ(tips, (QStringList{"watt per square metre kelvin", kPerFoot, kPerMetre}));
}

// Single click, double click and Enter, into either field; and the field keeps showing the start
// when it gets the keyboard back with its text selected.
TEST_F(TreeLongNamesTest, APickedNameShowsFromItsFirstCharacter) {
    const struct {
        const char* gesture;
        int button;
        QString name;
    } cases[] = {{"click", 3, kPerFoot}, {"double click", 4, kPerMetre}, {"Enter", 3, kPerMetre}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.gesture);
        TextBox& field = Unit(c.button - 2);
        OpenPicker(c.button);
        Tree().expandAll();
        const std::string gesture = c.gesture;
        if (gesture == "click") {
            ClickNode(c.name);
        } else if (gesture == "double click") {
            DoubleClickNode(c.name);
        } else {
            Tree().setFocus();
            Tree().setCurrentItem(Node(c.name), 0, QItemSelectionModel::NoUpdate);
            QTest::keyClick(&Tree(), Qt::Key_Return);
        }
        Pump();
        ASSERT_EQ(field.text(), c.name);
        EXPECT_EQ(field.cursorPosition(), 0);
        EXPECT_FALSE(field.hasSelectedText());

        Activate(Main());
        field.setFocus(Qt::MouseFocusReason);
        Pump();
        EXPECT_EQ(field.selectedText(), c.name);
        EXPECT_EQ(field.cursorPosition(), 0);
    }
}

} // namespace
} // namespace vyx::test
