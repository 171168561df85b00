// The Encyclopedia: the unit and category texts, and the window they fill.

#include "database/database.h"
#include "database/information.h"
#include "state/state.h"
#include "support/window_fixture.h"
#include "ui/browse/encyclopedia.h"
#include "ui/browse/unittreepicker.h"
#include "ui/controls/multilinetext.h"
#include "ui/main/mainwindow.h"
#include "ui/windows.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QTest>
#include <string_view>

namespace vyx::test {
namespace {

using namespace vyx::ui;

// The fixed pieces, spelled out once so that every case below compares character for character.
const QString kHead = QStringLiteral("General information about the unit\r\n") + QString(34, QChar(0x00AF)) +
                      QStringLiteral("\r\n");
// The first of the two leading breaks ends the abbreviation line, which has none of its own.
// Without an abbreviation both become blank lines, since the remarks already end in a break.
const QString kTail = QStringLiteral("\r\n\r\n !!! If you have more information about this unit please\r\n"
                                     "     let us know. What's in it for you? - who knows? !!!\r\n");
const QString kMetric = QStringLiteral("The unit is a metric unit, and it's exact\r\n");
// This remark ends in two line breaks where the metric one ends in one, so a blank line follows
// it.
const QString kForeign = QStringLiteral("The unit is foreign unit. The factor may be exact, but the unit can "
                                        "be old and not used anymore.\r\n\r\n");
const QString kVariations = QStringLiteral("The unit is not a metric unit, perhaps a UK/US or CGS unit. It's "
                                           "factor can have many variations\r\n");
const QString kManyDecimals = QStringLiteral("The unit is not a metric unit, perhaps a UK/US or CGS unit. "
                                             "It's factor is exact, but it can have many decimals.\r\n");
const QString kPlainOther =
    QStringLiteral("The unit is not a metric unit, perhaps a UK/US or CGS foreign unit.\r\n\r\n");
const QString kUnsure = QStringLiteral(
    "The units factor is very unsure. If you can confirm the factor, please let us know.\r\n\r\n");
QString Abbreviation(const char* abbreviation) {
    return QStringLiteral("The abbrevation used in the 'Advanced' section is: ") +
           QString::fromUtf8(abbreviation);
}
// Goes with a 1 as the fourth flag, and only where there is an abbreviation for it to continue.
const QString kPrefix =
    QStringLiteral(", and if it hasn't already got a prefix, a prefix can be used together with the unit.");

TEST(UnitInformationText, OneCaseWrittenOutInFull) {
    // The members are name, abbreviation, description, factor and flags. M--1- means metric by its
    // first letter and able to take a prefix by its fourth.
    const UnitRecord kilometre{QStringLiteral("kilometre"), QStringLiteral("km"),
                               FileText(QStringLiteral("A thousand metres.")), 1000, QStringLiteral("M--1-")};
    // Nothing here comes from the constants above, so a slip in a shared piece, or in the order of
    // the pieces, cannot cancel itself out.
    EXPECT_EQ(UnitInformation(kilometre),
              QStringLiteral("A thousand metres.\r\n"
                             "\r\n"
                             "General information about the unit\r\n"
                             "¯¯¯¯¯¯¯¯¯¯¯¯¯¯¯¯¯¯¯¯¯¯¯¯¯¯¯¯¯¯¯¯¯¯\r\n"
                             "The unit is a metric unit, and it's exact\r\n"
                             "The abbrevation used in the 'Advanced' section is: km, and if it hasn't "
                             "already got a prefix, a prefix can be used together with the unit.\r\n"
                             "\r\n"
                             " !!! If you have more information about this unit please\r\n"
                             "     let us know. What's in it for you? - who knows? !!!\r\n"));
}

TEST(UnitInformationText, FlagCombinations) {
    // The flags are read by position. The first letter decides: M gives the metric remark, U the
    // foreign one. With another letter the third one, W, E, - or D, picks the remark, and a mark
    // that is unknown, lower-case or beyond the end of the flags adds none. A 1 in fourth place
    // allows a prefix: O-X1- has no remark but the prefix sentence, while MS-K- is metric without
    // it. Without an abbreviation the whole sentence goes, prefix part included.
    const struct {
        const char* name;
        const char* flags;
        const char* abbreviation;
        const char* description;
        QString expected;
    } cases[] = {
        {"metric, prefixable", "M--1-", "km", "", kHead + kMetric + Abbreviation("km") + kPrefix + kTail},
        {"metric SI, not prefixable", "MS-K-", "K", "", kHead + kMetric + Abbreviation("K") + kTail},
        {"metric wins over its precision mark", "M-D--", "x", "",
         kHead + kMetric + Abbreviation("x") + kTail},
        {"foreign with D gets only the foreign remark", "U-D--", "mm", "",
         kHead + kForeign + Abbreviation("mm") + kTail},
        {"other W", "O-W--", "gr", "", kHead + kVariations + Abbreviation("gr") + kTail},
        {"other E", "O-E--", "in", "", kHead + kManyDecimals + Abbreviation("in") + kTail},
        {"other -", "O----", "ell", "", kHead + kPlainOther + Abbreviation("ell") + kTail},
        {"other D", "O-D--", "li", "", kHead + kUnsure + Abbreviation("li") + kTail},
        {"other with an unknown mark", "O-X1-", "ab", "", kHead + Abbreviation("ab") + kPrefix + kTail},
        {"lower-case m is not metric", "m-E--", "c", "", kHead + kManyDecimals + Abbreviation("c") + kTail},
        {"lower-case w is no mark", "O-w--", "c", "", kHead + Abbreviation("c") + kTail},
        {"empty flags", "", "c", "", kHead + Abbreviation("c") + kTail},
        {"flags too short for the precision mark", "O", "c", "", kHead + Abbreviation("c") + kTail},
        {"only the class letter", "M", "c", "", kHead + kMetric + Abbreviation("c") + kTail},
        {"no abbreviation, prefixable", "M--1-", "", "", kHead + kMetric + kTail},
        {"no abbreviation, other -", "O----", "", "", kHead + kPlainOther + kTail},
        {"description in front", "O-E--", "in", "1 inch = 0.0254 m exactly.",
         QStringLiteral("1 inch = 0.0254 m exactly.\r\n\r\n") + kHead + kManyDecimals + Abbreviation("in") +
             kTail},
        {"description with its own line break", "U----", "", "Old.\r\nRare.",
         QStringLiteral("Old.\r\nRare.\r\n\r\n") + kHead + kForeign + kTail},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const UnitRecord unit{QStringLiteral("unit"), QString::fromUtf8(c.abbreviation),
                              FileText(QString::fromUtf8(c.description)), 1, QString::fromUtf8(c.flags)};
        EXPECT_EQ(UnitInformation(unit), c.expected);
    }
}

TEST(CategoryInformationText, Kinds) {
    // The number of units is last - first + 1: 20 to 31 gives 12, 4 to 3 gives 0, and 7 to 3 gives
    // -3, shown as it is. A number that is not negative has a blank where the minus sign would
    // stand, hence the two blanks after "Units:". Kind ! takes the information as the name of the
    // real category, - puts it in front as a description, and with the other kinds here it is not
    // shown.
    const struct {
        const char* name;
        const char* info;
        const char* kind;
        int first, last;
        QString expected;
    } cases[] = {
        {"synonym", "Length", "!", 0, 5,
         QStringLiteral("This is only a virtual unit, a copy of the \"Length\" category.\r\n"
                        "Select the real category if you want more info.\r\n\r\n"
                        "It is easier to find and navigate if the categories have synonyms\r\n\r\n"
                        "General information about this category:\r\nUnits:  6")},
        {"described, 12 units", "Reference unit: metre.", "-", 20, 31,
         QStringLiteral(
             "Reference unit: metre.\r\n\r\nGeneral information about this category:\r\nUnits:  12")},
        {"described with an empty description", "", "-", 0, 0,
         QStringLiteral("\r\n\r\nGeneral information about this category:\r\nUnits:  1")},
        {"empty kind", "Not shown.", "", 9, 10,
         QStringLiteral("General information about this category:\r\nUnits:  2")},
        {"unknown kind", "Not shown.", "?", 9, 10,
         QStringLiteral("General information about this category:\r\nUnits:  2")},
        {"kind is compared exactly", "Not shown.", "! ", 9, 10,
         QStringLiteral("General information about this category:\r\nUnits:  2")},
        {"no units", "", "", 4, 3, QStringLiteral("General information about this category:\r\nUnits:  0")},
        {"last before first", "", "", 7, 3,
         QStringLiteral("General information about this category:\r\nUnits: -3")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The casts are needed because initialising in braces allows no narrowing from int to 16
        // bits.
        const CategoryRecord category{QStringLiteral("Topic"), static_cast<std::int16_t>(c.first),
                                      static_cast<std::int16_t>(c.last), QString::fromUtf8(c.info),
                                      QString::fromUtf8(c.kind)};
        EXPECT_EQ(CategoryInformation(category), c.expected);
    }
}

// The window, filled from a small database of our own.
class EncyclopediaTest : public WindowTest {
protected:
    // The files must be in place before StartActive, since no test loads them afterwards.
    void SetUp() override {
        // The name inch stands in slots 1 and 3, both inside Length, so a test can see which of
        // the two is shown.
        folder.Write(QStringLiteral("file1.dat"), CrLfLines({
                                                      "Encyclopedia test 1",
                                                      "metre|m|The base unit of length.|1|MS-1-", // 0
                                                      "inch|in|First inch.|0,0254|O-E--",         // 1
                                                      "ell|ell||1,143|U----",                     // 2
                                                      "inch|in2|Second inch.|0,0254|O-W--",       // 3
                                                      "Other|ot||1|O----",   // 4 a unit named like a group
                                                      "gram|g||0,001|M--1-", // 5
                                                  }));
        folder.Write(QStringLiteral("file2.dat"), CrLfLines({
                                                      "Length|0|4|Reference unit: metre.|-",
                                                      "Distance|0|4|Length|!",
                                                      "Mass|5|5||",
                                                  }));
        StartActive();
    }

    // Opens the picker as its list button would and selects a node by its text.
    UnitTreePicker& PickerWithSelection(const QString& text, int occurrence = 0) {
        UnitTreePicker& picker = GetUnitTreePicker();
        Activate(picker);
        // The search goes through the whole tree, since the units hang below the group nodes.
        const QList<QTreeWidgetItem*> found =
            picker.tree->findItems(text, Qt::MatchExactly | Qt::MatchRecursive);
        // A text that is not found leaves the selection alone, so a caller who depends on the node
        // has to check it.
        if (occurrence < found.size()) picker.tree->setCurrentItem(found[occurrence]);
        return picker;
    }

    static void ClickInfo(UnitTreePicker& picker) {
        // Pump lets the events of the click run, among them the change of the active window that
        // closes the picker.
        QTest::mouseClick(&picker.pictureButtons(0), Qt::LeftButton);
        Pump();
    }
};

TEST_F(EncyclopediaTest, UnitInformationFromThePickerClosesThePicker) {
    UnitTreePicker& picker = PickerWithSelection(QStringLiteral("metre"));
    ClickInfo(picker);
    // Asked before the window is used, so a click that opened nothing ends the test here.
    ASSERT_TRUE(EncyclopediaExists());
    Encyclopedia& book = GetEncyclopedia();
    EXPECT_TRUE(book.isVisible());
    EXPECT_FALSE(book.isModal());
    EXPECT_EQ(book.topicLine->text(), QStringLiteral("Topic: metre"));
    // The expected text comes from the function tested above, so this checks only that the right
    // unit was chosen and its text reached the box. The next check pins the description itself.
    EXPECT_EQ(book.descriptionText->CrLfText(), UnitInformation(State().database.units[0]));
    EXPECT_TRUE(
        book.descriptionText->CrLfText().startsWith(QStringLiteral("The base unit of length.\r\n\r\n")));
    EXPECT_TRUE(book.isActiveWindow());
    EXPECT_FALSE(picker.isVisible()) << "the picker closes when the Encyclopedia becomes active";
    EXPECT_TRUE(GetMainWindow().treeButtons(3).isEnabled());
}

TEST_F(EncyclopediaTest, SharedNamesShowTheLastUnitOfTheCategory) {
    // Both nodes named inch lead to unit 3. The name decides, not the node, and the last unit of
    // the category with that name wins, so the first node shows "Second inch." too.
    for (int occurrence : {0, 1}) {
        SCOPED_TRACE(occurrence);
        ClickInfo(PickerWithSelection(QStringLiteral("inch"), occurrence));
        EXPECT_EQ(GetEncyclopedia().descriptionText->CrLfText(), UnitInformation(State().database.units[3]));
        EXPECT_TRUE(GetEncyclopedia().descriptionText->CrLfText().startsWith(QStringLiteral("Second inch.")));
    }
}

TEST_F(EncyclopediaTest, UnitWithoutDescriptionBeginsWithTheHeading) {
    ClickInfo(PickerWithSelection(QStringLiteral("ell")));
    EXPECT_EQ(GetEncyclopedia().topicLine->text(), QStringLiteral("Topic: ell"));
    // The line for ell has nothing between the bars of its description, so the text starts with
    // the heading and no blank lines before it. Its fourth flag is -, so the prefix sentence is
    // absent.
    EXPECT_EQ(GetEncyclopedia().descriptionText->CrLfText(), kHead + kForeign + Abbreviation("ell") + kTail);
}

TEST_F(EncyclopediaTest, GroupNodesAndNoSelectionShowNothing) {
    for (const char* text : {"Metric", "Other", "Foreign", ""}) {
        SCOPED_TRACE(text);
        UnitTreePicker& picker = PickerWithSelection(QString::fromUtf8(text));
        if (*text) {
            // Makes sure the group node was found; with nothing selected the checks below would
            // pass without testing it.
            ASSERT_FALSE(picker.tree->selectedItems().isEmpty());
        } else {
            picker.tree->clearSelection();
        }
        ClickInfo(picker);
        EXPECT_FALSE(EncyclopediaExists());
        EXPECT_TRUE(picker.isVisible()) << "the picker stays open";
    }
    // The unit named "Other" is taken for the group node of that name.
    ClickInfo(PickerWithSelection(QStringLiteral("Other"), 1));
    EXPECT_FALSE(EncyclopediaExists());
}

TEST_F(EncyclopediaTest, CategoryInformationForEachKind) {
    MainWindow& main = GetMainWindow();
    // Length and Distance both run from 0 to 4 and show 5 units, but Distance points to Length
    // instead of describing itself. Mass runs from 5 to 5 and shows 1.
    const struct {
        int index;
        const char* topic;
        QString text;
    } cases[] = {
        {0, "Topic: Length",
         QStringLiteral(
             "Reference unit: metre.\r\n\r\nGeneral information about this category:\r\nUnits:  5")},
        {1, "Topic: Distance",
         QStringLiteral("This is only a virtual unit, a copy of the \"Length\" category.\r\n"
                        "Select the real category if you want more info.\r\n\r\n"
                        "It is easier to find and navigate if the categories have synonyms\r\n\r\n"
                        "General information about this category:\r\nUnits:  5")},
        {2, "Topic: Mass", QStringLiteral("General information about this category:\r\nUnits:  1")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.topic);
        main.categoryBox->ChooseEntry(c.index);
        QTest::mouseClick(main.categoryInfoButton, Qt::LeftButton);
        Pump();
        // The window is not closed between the rounds, so the second and third also check that it
        // takes on new content.
        Encyclopedia& book = GetEncyclopedia();
        EXPECT_TRUE(book.isVisible());
        EXPECT_EQ(book.topicLine->text(), QString::fromUtf8(c.topic));
        EXPECT_EQ(book.descriptionText->CrLfText(), c.text);
    }
}

TEST_F(EncyclopediaTest, AnOpenWindowKeepsItsPlaceAndTheCloseButtonHides) {
    MainWindow& main = GetMainWindow();
    emit main.categoryInfoButton->clicked();
    Encyclopedia& book = GetEncyclopedia();
    book.MoveTw(300, 450);
    // The place is read back after the move, so the check does not depend on how the given numbers
    // become pixels.
    const QPoint place = book.pos();
    book.descriptionText->SetCrLfText(QStringLiteral("typed by the user"));
    main.categoryBox->ChooseEntry(2);
    // A second request while the window is open must change its topic without moving it.
    emit main.categoryInfoButton->clicked();
    EXPECT_EQ(book.pos(), place);
    EXPECT_EQ(book.topicLine->text(), QStringLiteral("Topic: Mass"));

    QTest::mouseClick(book.closeButton, Qt::LeftButton);
    EXPECT_FALSE(book.isVisible());
    // The button and the close box differ: the button keeps the window object, while the close box
    // of the next test gets rid of it.
    EXPECT_TRUE(EncyclopediaExists()) << "Close only hides";
}

TEST_F(EncyclopediaTest, TheCloseBoxDiscardsTheWindow) {
    emit GetMainWindow().categoryInfoButton->clicked();
    GetEncyclopedia().close();
    Pump();
    EXPECT_FALSE(EncyclopediaExists());
    emit GetMainWindow().categoryInfoButton->clicked();
    EXPECT_TRUE(GetEncyclopedia().isVisible());
    // The new window is filled from the category still chosen in the main window, which is the
    // first.
    EXPECT_EQ(GetEncyclopedia().topicLine->text(), QStringLiteral("Topic: Length"));
}

// A clipboard or selection that nobody owns offers data without a single format: pasting it into
// the text by key or by the middle button changes nothing, and data with text still pastes.
TEST_F(EncyclopediaTest, PastingWhatNobodyOwnsChangesNothing) {
    emit GetMainWindow().categoryInfoButton->clicked();
    Encyclopedia& book = GetEncyclopedia();
    MultiLineText* text = book.descriptionText;
    text->setFocus();
    const QString before = text->CrLfText();
    QClipboard* clipboard = QGuiApplication::clipboard();
    // The three ways cover both sources: the keys paste from the clipboard, the middle button from
    // the selection where the platform has one.
    const auto paste = [&](const char* how) {
        SCOPED_TRACE(how);
        text->moveCursor(QTextCursor::End);
        // Comparing with a string_view compares the characters; two plain pointers would be
        // compared by address.
        if (how == std::string_view("Ctrl+V"))
            QTest::keyClick(text, Qt::Key_V, Qt::ControlModifier);
        else if (how == std::string_view("Shift+Insert"))
            QTest::keyClick(text, Qt::Key_Insert, Qt::ShiftModifier);
        else
            QTest::mouseClick(text->viewport(), Qt::MiddleButton, {}, QPoint(20, 20));
    };
    for (const bool owned : {false, true}) {
        SCOPED_TRACE(owned ? "an empty clipboard" : "a clipboard nobody owns");
        if (owned) {
            // The clipboard takes ownership of the object it is given, so the clipboard and the
            // selection each need one of their own.
            clipboard->setMimeData(new QMimeData);
            if (clipboard->supportsSelection()) clipboard->setMimeData(new QMimeData, QClipboard::Selection);
        } else {
            // After clear there is no owner and so no data on offer, which is a different state
            // from an owner whose data has no formats.
            clipboard->clear();
            if (clipboard->supportsSelection()) clipboard->clear(QClipboard::Selection);
        }
        for (const char* how : {"Ctrl+V", "Shift+Insert", "middle button"})
            paste(how);
        EXPECT_EQ(text->CrLfText(), before);
    }
    // With real text the same key does paste, so the unchanged text above is not due to a key that
    // does nothing.
    clipboard->setText(QStringLiteral(" pasted"));
    paste("Ctrl+V");
    EXPECT_EQ(text->CrLfText(), before + QStringLiteral(" pasted"));
}

// A screen reader asks for a range of the text to be shown (Qt 6.8's own interface for text boxes
// could no longer do it, and warned instead).
TEST_F(EncyclopediaTest, AReaderScrollsARangeIntoView) {
    emit GetMainWindow().categoryInfoButton->clicked();
    MultiLineText* text = GetEncyclopedia().descriptionText;
    QStringList lines;
    for (int i = 1; i <= 200; ++i)
        lines << QStringLiteral("line %1").arg(i);
    text->SetCrLfText(lines.join(QStringLiteral("\r\n")));
    Pump();
    QAccessibleTextInterface* reader = QAccessible::queryAccessibleInterface(text)->textInterface();
    ASSERT_NE(reader, nullptr);
    // Static, since the message handler is a plain function pointer and its lambda may capture
    // nothing. The list outlives the test, so it is cleared before use.
    static QStringList warnings;
    warnings.clear();
    const QtMessageHandler previous =
        qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& message) {
            if (type == QtWarningMsg) warnings << message;
        });
    // Taken from toPlainText, where a line break is one character, as it is in the document. With
    // CR LF each break would count two, and the position would be too far by one for each line
    // before.
    const int last = static_cast<int>(text->toPlainText().lastIndexOf(QStringLiteral("line 200")));
    // cursorRect gives viewport coordinates, so a position counts as shown when the cursor's
    // rectangle there lies wholly within the viewport.
    const auto shown = [text](int position) {
        QTextCursor cursor(text->document());
        cursor.setPosition(position);
        return text->viewport()->rect().contains(text->cursorRect(cursor));
    };
    // Without this the check after the scrolling would hold even if nothing had scrolled.
    ASSERT_FALSE(shown(last)) << "the text runs past the box";
    reader->scrollToSubstring(last, last + 8);
    Pump();
    EXPECT_TRUE(shown(last)) << "the last line is shown";
    EXPECT_FALSE(shown(0));
    reader->scrollToSubstring(0, 4);
    Pump();
    EXPECT_TRUE(shown(0)) << "the first line is shown";
    // The former handler goes back before the warnings are judged, so later messages take their
    // usual way.
    qInstallMessageHandler(previous);
    EXPECT_EQ(warnings, QStringList());
}

TEST_F(EncyclopediaTest, NoCategorySelectedShowsNothing) {
    // Clearing removes the entries, so the button is pressed with no category to describe.
    GetMainWindow().categoryBox->clear();
    emit GetMainWindow().categoryInfoButton->clicked();
    EXPECT_FALSE(EncyclopediaExists());
}

} // namespace
} // namespace vyx::test
