// The easy conversion end to end: typed amounts, completed and picked units, expressions, and
// what the user is told when the amount or a unit cannot be read.

#include "database/database.h"
#include "state/state.h"
#include "support/window_fixture.h"

#include <QApplication>
#include <QSignalSpy>
#include <QTest>

namespace vyx::test {
namespace {

using namespace vyx::ui;

// Drives the easy conversion with key presses, picker clicks and direct calls to ConvertEasy, then
// reads the result field, the status line and the recorded message boxes. The tests start the
// window with StartEasy or RestartEasy and fill the amount and both units, since an empty field
// stops a conversion. Answers to message boxes are queued with boxes.Expect before the key or call
// that raises them, in the order of appearance. Expected results have at most two decimals and a
// comma, the point being used only where RestartEasy asks for it.
class ConversionTest : public WindowTest {
protected:
    // Writes both unit names as the program would.
    void NameUnits(const QString& from, const QString& to) {
        // setText goes round the key handling, so a name stays exactly as given, capitals and
        // trailing blanks included, and no conversion starts here. A test has to press a key or
        // call ConvertEasy afterwards.
        Unit(1).setText(from);
        Unit(2).setText(to);
    }
};

TEST_F(ConversionTest, TheRoadOfOneConversion) {
    StartEasy();
    ASSERT_EQ(Main().categoryBox->currentText(), QStringLiteral("Length"));
    Type(From(), QStringLiteral("12"));
    EXPECT_EQ(ResultText(), QStringLiteral("0")) << "no conversion while a unit field is empty";

    // Three letters are enough to complete: the added "re" is selected, so the next typed letter
    // replaces it.
    Type(Unit(1), QStringLiteral("met"));
    EXPECT_EQ(Unit(1).text(), QStringLiteral("metre"));
    EXPECT_EQ(Unit(1).selectedText(), QStringLiteral("re"));
    EXPECT_EQ(ResultText(), QStringLiteral("0")) << "completion does not convert";

    OpenPicker(4);
    ClickNode(QStringLiteral("Other"));
    ClickNode(QStringLiteral("inch"));
    EXPECT_EQ(Unit(2).text(), QStringLiteral("inch"));
    // 12 metres are 12 / 0,0254 = 472,4409 inches, rounded to two decimals.
    EXPECT_EQ(ResultText(), QStringLiteral("472,44"));
    // FieldUnit is the field's tag, the index of the resolved unit in database.units: 0 for metre,
    // 8 for inch. The rename of units[8] below relies on that index.
    EXPECT_EQ(Main().FieldUnit(1), 0);
    EXPECT_EQ(Main().FieldUnit(2), 8);
    EXPECT_TRUE(boxes.shown.isEmpty());

    // Resolved tags take the fast path: the names are not looked up again.
    State().database.units[8].Name = QStringLiteral("renamed");
    // The 0 lands behind the 12, so the amount is 120 and the result 120 / 0,0254 = 4724,409. A
    // fresh lookup of "inch" would no longer find units[8].
    Type(From(), QStringLiteral("0"));
    EXPECT_EQ(ResultText(), QStringLiteral("4724,41"));
}

TEST_F(ConversionTest, AnExpressionConvertsAtItsFirstDigitAndThenOnEnter) {
    StartEasy();
    NameUnits(QStringLiteral("kilometre"), QStringLiteral("metre"));
    QSignalSpy results(Main().resultField, &QLineEdit::textChanged);
    // The first key leaves "2", a number, which converts to 2000. From "2*" on the text is not a
    // plain number, so nothing more happens until Enter evaluates it to 14 and writes that back.
    Type(From(), QStringLiteral("2*(3+4)"));
    EXPECT_EQ(From().text(), QStringLiteral("2*(3+4)"));
    EXPECT_EQ(ResultText(), QStringLiteral("2000"));
    Key(From(), Qt::Key_Return);
    EXPECT_EQ(From().text(), QStringLiteral("14"));
    EXPECT_EQ(ResultText(), QStringLiteral("14000"));
    // textChanged fires only when the text differs, so the two signals are 2000 after the first
    // digit and 14000 after Enter.
    EXPECT_EQ(results.count(), 2);
    EXPECT_TRUE(boxes.shown.isEmpty()) << "the text in between was never converted";

    // The evaluated amount keeps its digits; the limit of two decimals applies to the result field
    // only.
    From().setText(QStringLiteral("1/3"));
    Key(From(), Qt::Key_Return);
    EXPECT_EQ(From().text(), QStringLiteral("0,333333333333333")) << "general form, system separator";
}

TEST_F(ConversionTest, EnterOnAnEmptyAmountShowsZeroBackspaceLeavesTheResult) {
    StartEasy();
    NameUnits(QStringLiteral("kilometre"), QStringLiteral("metre"));
    Type(From(), QStringLiteral("3"));
    EXPECT_EQ(ResultText(), QStringLiteral("3000"));
    // Emptying the amount does not ask for a conversion, so 3000 stays. Enter does ask, and with
    // no amount it writes 0.
    Key(From(), Qt::Key_Backspace);
    EXPECT_EQ(From().text(), QString());
    EXPECT_EQ(ResultText(), QStringLiteral("3000"));
    Key(From(), Qt::Key_Return);
    EXPECT_EQ(ResultText(), QStringLiteral("0"));
}

TEST_F(ConversionTest, LettersInTheAmountWaitForEnter) {
    StartEasy();
    NameUnits(QStringLiteral("kilometre"), QStringLiteral("metre"));
    // "1" gives 1000 and "12" gives 12000; "12a" is no number, so the last good result remains.
    Type(From(), QStringLiteral("12a"));
    EXPECT_EQ(From().text(), QStringLiteral("12a"));
    EXPECT_EQ(ResultText(), QStringLiteral("12000"));
    EXPECT_TRUE(boxes.shown.isEmpty());
}

TEST_F(ConversionTest, AnUnreadableAmountOffersTheErrorSolver) {
    // Four hundred ones are far beyond the largest double, about 1,8E308, which makes this the
    // overflow case.
    const QString tooLong(400, QLatin1Char('1'));
    // Here first and question are the texts of the two boxes in order, answer is the button
    // pressed in the second, and after is what the amount then holds. Yes rewrites the amount, to
    // 0 or to its first 200 digits; No leaves it alone.
    const struct {
        QString amount;
        MsgResult answer;
        QString first;
        QString question;
        QString after;
    } cases[] = {
        {QStringLiteral("12a"), MsgResult::Yes, QStringLiteral("Type mismatch 13"),
         QStringLiteral("The error can be caused by your input. Do you want to clear the input field?"),
         QStringLiteral("0")},
        {QStringLiteral("12a"), MsgResult::No, QStringLiteral("Type mismatch 13"),
         QStringLiteral("The error can be caused by your input. Do you want to clear the input field?"),
         QStringLiteral("12a")},
        {tooLong, MsgResult::Yes, QStringLiteral("Overflow 6"),
         QStringLiteral("Do you want to decrease your input to ONLY 200 figures?"), tooLong.left(200)},
        {tooLong, MsgResult::No, QStringLiteral("Overflow 6"),
         QStringLiteral("Do you want to decrease your input to ONLY 200 figures?"), tooLong},
    };
    StartEasy();
    NameUnits(QStringLiteral("metre"), QStringLiteral("kilometre"));
    Type(From(), QStringLiteral("5"));
    // 5 metres are 0,005 kilometres, which rounds up to 0,01. This must be in place before the
    // loop, because every case checks that it survives.
    ASSERT_EQ(ResultText(), QStringLiteral("0,01"));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.amount.left(20).toStdString());
        boxes.Clear();
        // All but the last character is set silently and the last one typed, so a real key event
        // meets the complete amount: "12" is set, then "a" typed.
        From().setText(c.amount.chopped(1));
        Type(From(), c.amount.right(1));
        EXPECT_TRUE(boxes.shown.isEmpty()) << "an amount that is not a number waits for Enter";
        boxes.Expect(MsgResult::Ok);
        boxes.Expect(c.answer);
        Key(From(), Qt::Key_Return);
        ASSERT_EQ(boxes.shown.size(), 2);
        EXPECT_EQ(boxes.shown[0].text, c.first);
        EXPECT_EQ(boxes.shown[0].buttons, MsgButtons::Ok);
        EXPECT_EQ(boxes.shown[0].icon, MsgIcon::None);
        EXPECT_EQ(boxes.shown[0].title, QStringLiteral("Vyx Unit Converter"));
        EXPECT_EQ(boxes.shown[1].text, c.question);
        EXPECT_EQ(boxes.shown[1].buttons, MsgButtons::YesNo);
        EXPECT_EQ(boxes.shown[1].icon, MsgIcon::None);
        EXPECT_EQ(boxes.shown[1].title, QStringLiteral("Error solver"));
        EXPECT_EQ(From().text(), c.after);
        // After Yes the amount may be 0, which would convert to 0; the old 0,01 shows that
        // rewriting the amount starts no conversion.
        EXPECT_EQ(ResultText(), QStringLiteral("0,01")) << "the result stands";
    }
}

TEST_F(ConversionTest, AnAmountOnlyBegunStopsWithoutAMessage) {
    for (char separator : {',', '.'}) {
        // A lone mark or sign is treated as unfinished, even a comma under the point, and Enter
        // passes over it in silence, whereas "12a" brings up two boxes.
        for (const char* amount : {",", "-", "-,"}) {
            SCOPED_TRACE(testing::Message() << separator << " " << amount);
            RestartEasy(separator);
            NameUnits(QStringLiteral("kilometre"), QStringLiteral("metre"));
            From().setText(QString::fromLatin1(amount));
            Key(From(), Qt::Key_Return);
            EXPECT_EQ(From().text(), QString::fromLatin1(amount));
            EXPECT_EQ(ResultText(), QStringLiteral("0"));
            EXPECT_TRUE(boxes.shown.isEmpty());
        }
    }
}

TEST_F(ConversionTest, AnUnknownUnitIsShownFocusedAndSelected) {
    // The number is the field to be reported. Names must match exactly, so "Metre", "metr" and
    // "metre " all fail, and kilogram is no unit of the Length category. With two unknown names
    // the first field is reported.
    const struct {
        const char* from;
        const char* to;
        int field;
    } cases[] = {
        {"furlong", "metre", 1},  {"metre", "kilogram", 2}, {"Metre", "inch", 1},
        {"furlong", "parsec", 1}, {"metre", "metr", 2},     {"metre ", "metre", 1},
    };
    StartEasy();
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.from << " -> " << c.to);
        Main().bottomBar->statusLine->setText(QString());
        From().setText(QStringLiteral("12"));
        Main().resultField->setText(QStringLiteral("7"));
        NameUnits(QString::fromLatin1(c.from), QString::fromLatin1(c.to));
        From().setFocus();
        // Enter goes to the other field, 3 - 1 = 2 or 3 - 2 = 1, so the focus found on the faulty
        // field must have been moved there by the conversion.
        Key(Unit(3 - c.field), Qt::Key_Return);
        TextBox& field = Unit(c.field);
        EXPECT_EQ(Status(), QStringLiteral("You must enter a valid unit in this field"));
        EXPECT_EQ(QApplication::focusWidget(), &field);
        EXPECT_EQ(field.selectionStart(), 0);
        EXPECT_EQ(field.selectedText(), field.text());
        EXPECT_EQ(ResultText(), QStringLiteral("7"));
    }
    EXPECT_TRUE(boxes.shown.isEmpty());
}

TEST_F(ConversionTest, EmptyFieldsConvertNothing) {
    StartEasy();
    const struct {
        const char *amount, *from, *to;
    } cases[] = {{"", "metre", "inch"}, {"12", "", "inch"}, {"12", "metre", ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.amount << "|" << c.from << "|" << c.to);
        From().setText(QString::fromLatin1(c.amount));
        NameUnits(QString::fromLatin1(c.from), QString::fromLatin1(c.to));
        Main().ConvertEasy();
        EXPECT_EQ(ResultText(), QStringLiteral("0"));
        // An empty field, unlike an unknown name, ends the conversion without a hint.
        EXPECT_EQ(Status(), QString());
    }
    EXPECT_TRUE(boxes.shown.isEmpty());
}

TEST_F(ConversionTest, NamesResolveWithinTheCategoryTheLaterDuplicateWinning) {
    StartEasy();
    From().setText(QStringLiteral("1,5"));
    NameUnits(QStringLiteral("league"), QStringLiteral("metre"));
    Main().ConvertEasy();
    // Index 7 identifies the later entry named league: 1,5 times its 5000 metres gives 7500.
    EXPECT_EQ(Main().FieldUnit(1), 7);
    EXPECT_EQ(ResultText(), QStringLiteral("7500"));

    NameUnits(QStringLiteral("metre"), QStringLiteral("metre"));
    From().setText(QStringLiteral("12,3456"));
    Main().ConvertEasy();
    EXPECT_EQ(ResultText(), QStringLiteral("12,35")) << "the same unit: the amount, rounded";
}

TEST_F(ConversionTest, AFailingConversionIsReportedOnceAndEmptiesTheResult) {
    StartEasy();
    From().setText(QStringLiteral("1"));
    NameUnits(QStringLiteral("metre"), QStringLiteral("inch"));
    Main().ConvertEasy();
    ASSERT_EQ(ResultText(), QStringLiteral("39,37"));
    State().database.units[8].Factor = 0;
    // Named anew, so that the field resolves the name again.
    Unit(2).clear();
    Unit(2).setText(QStringLiteral("inch"));
    boxes.Expect(MsgResult::Ok);
    Main().ConvertEasy();
    ASSERT_EQ(boxes.shown.size(), 1) << "no Error solver after the engine's own report";
    EXPECT_EQ(boxes.shown[0].title, QStringLiteral("Oops!"));
    // An unreadable amount leaves the old result standing, but a failed conversion does not: the
    // 39,37 is gone.
    EXPECT_EQ(ResultText(), QString());
}

TEST_F(ConversionTest, UnusableCategoriesAreReportedAsSubscriptErrors) {
    StartEasy();
    for (int category : {-1, static_cast<int>(kBeyond)}) {
        SCOPED_TRACE(category);
        boxes.Clear();
        if (category < 0)
            Main().categoryBox->setCurrentIndex(-1); // no category chosen, as when none could be loaded
        else
            ChooseCategory(category);
        From().setText(QStringLiteral("12"));
        NameUnits(QStringLiteral("metre"), QStringLiteral("inch"));
        Type(Unit(1), QStringLiteral("x")); // completion over no category must not fail
        boxes.Expect(MsgResult::Ok);
        boxes.Expect(MsgResult::No);
        // The x has just spoiled the first unit name, yet the subscript error is what gets
        // reported, so the category matters before the names do.
        Main().ConvertEasy();
        EXPECT_EQ(boxes.Texts(),
                  QStringList({QStringLiteral("Subscript out of range 9"),
                               QStringLiteral("The error can be caused by your input. Do you want to clear "
                                              "the input field?")}));
    }
}

} // namespace
} // namespace vyx::test
