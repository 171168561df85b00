// What the list picker shows on a screen: a list filled anew starts at its first unit.

#include "support/window_fixture.h"
#include "ui/browse/unitlistpicker.h"

#include <QListWidget>
#include <QScrollBar>

namespace vyx::test {
namespace {

using namespace vyx::ui;

class PickerViewTest : public WindowTest {};

TEST_F(PickerViewTest, AListFilledAnewStartsAtItsFirstUnit) {
    // A category long enough to scroll.
    QList<QByteArray> lines{"Long list"};
    for (int i = 0; i < 30; ++i)
        lines << QByteArray("unit ") + QByteArray::number(i) + "|u" + QByteArray::number(i) + "||" +
                     QByteArray::number(i + 1) + "|M----";
    folder.Write(QStringLiteral("file1.dat"), lines.join("\r\n") + "\r\n");
    folder.Write(QStringLiteral("file2.dat"), "Many|0|29||-\r\nFew|0|9||-\r\n");
    folder.Write(QStringLiteral("Qorb4.ini"), "[main]\r\nstartadvanced=1\r\n");
    RunMain();
    Activate(GetMainWindow());
    UnitListPicker& picker = GetUnitListPicker();
    emit GetMainWindow().advancedPanel->unitLabels(0).pressed(Qt::LeftButton, 0, 0);
    Pump();
    QScrollBar& bar = *picker.unitList->verticalScrollBar();
    ASSERT_GT(bar.maximum(), 3) << "the list must be long enough to scroll";
    bar.setValue(bar.maximum());

    // Another place opened on the same category, and another category chosen.
    emit GetMainWindow().advancedPanel->unitLabels(1).pressed(Qt::LeftButton, 0, 0);
    Pump();
    EXPECT_EQ(bar.value(), 0);
    bar.setValue(bar.maximum());
    picker.categoryBox->ChooseEntry(1);
    Pump();
    EXPECT_EQ(bar.value(), 0);
}

} // namespace
} // namespace vyx::test
