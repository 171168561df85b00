// Unit names far wider than the tree picker: each tree row names its unit in full in its tool tip.

#include "easy_fixture.h"

namespace vyx::test {
namespace {

using namespace vyx::ui;

// Both texts are compared whole with the tool tips, so they must match the unit lines written in
// SetUp letter for letter. They differ only at foot and metre, well into the name.
const QString kPerFoot =
    QStringLiteral("btu (thermochemical) per hour square foot degree fahrenheit of the old tables");
const QString kPerMetre =
    QStringLiteral("btu (thermochemical) per hour square metre degree fahrenheit of the old tables");

class LongNamesTest : public EasyTest {
protected:
    void SetUp() override {
        // Both files have to be on disk before RunMain starts the program on them.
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

    QTreeWidget& Tree() const { return *Picker().TreeView1; }
};

TEST_F(LongNamesTest, EveryUnitRowNamesItsUnitInItsToolTip) {
    OpenPicker(3);
    // The tips of all groups go into one list in tree order, so the comparison at the end also
    // fails on a missing, extra or misplaced unit row.
    QStringList tips;
    for (int g = 0; g < Tree().topLevelItemCount(); ++g) {
        const QTreeWidgetItem* group = Tree().topLevelItem(g);
        EXPECT_EQ(group->toolTip(0), QString()) << "a group row keeps the tree's own tip";
        for (int k = 0; k < group->childCount(); ++k)
            tips << group->child(k)->toolTip(0);
    }
    EXPECT_EQ(tips, (QStringList{"watt per square metre kelvin", kPerFoot, kPerMetre}));
}

} // namespace
} // namespace vyx::test
