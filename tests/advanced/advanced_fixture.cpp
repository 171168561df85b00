/*
 * Drives the advanced style through simulated clicks, keys and mouse moves, on a small database
 * written for the test. Start() must run first: it sets the window pointers the other helpers use,
 * and it may run again within a test. Click() opens the list picker on a place, ChooseCategory()
 * and DoubleClickUnit() act in it, and Pick() joins the three. Captions(), PlaceCategories() and
 * Slots() then read the same eight places from the labels, the main window and the program state.
 */
#include "advanced/advanced_fixture.h"

#include "database/database.h"
#include "engine/convert.h"
#include "settings/settings.h"
#include "state/state.h"
#include "ui/windows.h"

#include <QApplication>
#include <QListWidget>
#include <QMouseEvent>
#include <QTest>

namespace vyx::test {

using namespace vyx::ui;

// A unit's number is its position after the title line, counted from 0, and the tests expect these
// numbers in Slots(): kilometre is 1, hour is 7. The factors keep their decimal comma whatever
// separator Start() is given.
QByteArray AdvancedUnits() {
    return CrLfLines({
        "Advanced sample 1",
        "metre|m|The base unit of length.|1|MS-1-",     // 0
        "kilometre|km||1000|M--1-",                     // 1
        "foot|ft||0,3048|O-E--",                        // 2
        "hand||An old measure of horses.|0,1016|O----", // 3
        "degree celsius|C||1|MS-C-",                    // 4
        "degree fahrenheit|F||1|O--F-",                 // 5
        "second|s||1|MS-1-",                            // 6
        "hour|h||3600|M----",                           // 7
        "kilogram|kg||1|MS-1-",                         // 8
        "pound|lb||0,45359237|O-E--",                   // 9
    });
}

// The two numbers are the category's first and last unit, both included: Time covers 6 to 7,
// second and hour.
QByteArray AdvancedCategories() {
    return CrLfLines({
        "Length|0|3|Reference unit: metre.|-", // 0
        "Temperature|4|5||-",                  // 1
        "Time|6|7||-",                         // 2
        "Mass|8|9||",                          // 3
        "Beyond|1495|1600||",                  // 4
    });
}

void AdvancedTest::Start(char separator, const QByteArray& categories, const QByteArray& units) {
    // Windows from an earlier start go before state and files change. Pointers kept from that
    // start dangle until main and picker are fetched again below.
    DestroyWindows();
    ResetState();
    boxes.Clear();
    UseSeparator(separator);
    folder.Write(QStringLiteral("file1.dat"), units);
    folder.Write(QStringLiteral("file2.dat"), categories);
    folder.Write(QStringLiteral("Qorb4.ini"), "[main]\r\nstartadvanced=1\r\n");
    RunMain();
    main = &GetMainWindow();
    picker = &GetUnitListPicker();
    main->activateWindow();
    QApplication::setActiveWindow(main);
    Pump();
}

void AdvancedTest::Click(int place, Qt::MouseButton button) const {
    QTest::mouseClick(&Place(place), button);
}

void AdvancedTest::ChooseCategory(const QString& name) const {
    ComboBox* box = picker->categoryBox;
    ASSERT_TRUE(picker->isVisible());
    ASSERT_TRUE(box->isEnabled()) << "a user cannot choose in a disabled box";
    const int index = box->findText(name);
    ASSERT_GE(index, 0) << name.toStdString();
    // Setting the index from code does not emit activated, so the signal has to follow by hand.
    box->setCurrentIndex(index);
    emit box->activated(index); // how the box reports a user's choice
}

void AdvancedTest::DoubleClickUnit(const QString& name) const {
    ASSERT_TRUE(picker->isVisible());
    QListWidget* list = picker->unitList;
    const QList<QListWidgetItem*> items = list->findItems(name, Qt::MatchExactly);
    ASSERT_EQ(items.size(), 1) << name.toStdString();
    // visualItemRect() is relative to the viewport, so the item must be scrolled into view before
    // its centre is taken.
    list->scrollToItem(items[0]);
    // The platform's order of events: a click, then the second press as a double click.
    const QPoint at = list->visualItemRect(items[0]).center();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseRelease(list->viewport(), Qt::LeftButton, {}, at);
}

// A failed ASSERT ends only the helper it stands in; the steps after it here still run.
void AdvancedTest::Pick(int place, const QString& unit, const QString& category) const {
    Click(place);
    if (!category.isEmpty()) ChooseCategory(category);
    DoubleClickUnit(unit);
}

void AdvancedTest::TypeAmount(const QString& keys) const {
    main->advancedAmount->selectAll();
    QTest::keyClicks(main->advancedAmount, keys);
}

void AdvancedTest::HoverOver(int place) const {
    Label& label = Place(place);
    const QPointF at = QRectF(label.rect()).center();
    QMouseEvent move(QEvent::MouseMove, at, label.mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(&label, &move);
}

QStringList AdvancedTest::Captions() const {
    QStringList captions;
    for (int i = 0; i < 8; ++i)
        captions << Place(i).text();
    return captions;
}

std::array<int, 8> AdvancedTest::PlaceCategories() const {
    std::array<int, 8> categories{};
    for (int i = 0; i < 8; ++i)
        categories[static_cast<size_t>(i)] = ui::GetMainWindow().PlaceCategory(i);
    return categories;
}

std::array<int, 8> AdvancedTest::Slots() const {
    std::array<int, 8> units{};
    for (size_t i = 0; i < units.size(); ++i)
        units[i] = State().unitSlots[i];
    return units;
}

} // namespace vyx::test
