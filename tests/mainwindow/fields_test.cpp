// The easy-style fields under the keyboard and the mouse: key filtering, completion, the tags'
// change rule, selection on focus, hints, and keys that belong to another window.

#include "support/window_fixture.h"

#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QTest>

namespace vyx::test {
namespace {

using namespace vyx::ui;

// Sends keys, mouse events and focus changes to the amount, unit and result fields and checks the
// text, selection, tag or status that follows. A press edits the text, and a release counts only
// in the field that saw its press, which is why some tests send the two halves of a key
// separately. Text written with setText skips the key filter and starts no conversion, so the
// tests use it to prepare a state. RestartEasy gives a test the decimal separator it needs, while
// StartEasy without an argument works with the comma.
class FieldsTest : public WindowTest {};

TEST_F(FieldsTest, TheAmountTakesTheSystemsSeparatorOnce) {
    // Under the comma either mark becomes a comma, and a second one in the same number is dropped:
    // "5.5.," shows "5,5". Under the point a typed comma becomes a point, but a second mark is let
    // through once the first stands as a point, so "1,2,3" shows "1.2.3".
    const struct {
        char separator;
        const char* keys;
        const char* shown;
    } cases[] = {
        {',', "5.", "5,"},
        {',', "5,", "5,"},
        {',', "5.5.,", "5,5"},
        {'.', "5,", "5."},
        {'.', "5.", "5."},
        {'.', "1.2.3", "1.2.3"},
        {'.', "1,2,3", "1.2.3"},
        {',', "2*(3+4)a ", "2*(3+4)a "},
        // In an expression each number takes one mark.
        {',', "2,5+0,5", "2,5+0,5"},
        {',', "2,5+0,5,", "2,5+0,5"},
        {',', "(1.5)*2.,5", "(1,5)*2,5"},
        {'.', "2,5+0,5", "2.5+0.5"},
        {',', "1,5E-05,*2", "1,5E-05*2"},
        {',', "-2,5,*-2,5,", "-2,5*-2,5"},
        {'.', "1.5E-05*2", "1.5E-05*2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.separator << " " << c.keys);
        // Starting anew for each case sets the separator and gives an empty amount, since typed
        // keys add to the text already there.
        RestartEasy(c.separator);
        Type(From(), QString::fromLatin1(c.keys));
        EXPECT_EQ(From().text(), QString::fromLatin1(c.shown));
    }
}

// A number's leading sign and its exponent are part of it: a mark typed after "1,5E-05" (as the
// program writes a small value) or before the sign of "-2,5" is a second mark of that number.
TEST_F(FieldsTest, ASignOrExponentKeepsTheNumberWhole) {
    // In "3*-2,5" the caret at 2 stands between the star and the sign, so the mark would be the
    // second of "-2,5" and is refused. In "2,5-3" the minus is an operator and 3 a new number,
    // which may take its own mark. "1E-05" has no mark yet and accepts one.
    const struct {
        char separator;
        const char* text;
        int caret; // where the mark is typed; -1 for the end
        const char* shown;
    } cases[] = {
        {',', "1,5E-05", -1, "1,5E-05"},
        {',', "1,5e+05", -1, "1,5e+05"},
        {',', "-2,5", 0, "-2,5"},
        {',', "3*-2,5", 2, "3*-2,5"},
        {',', "2,5-3", -1, "2,5-3,"},
        {',', "1E-05", -1, "1E-05,"},
        // Under a point only a comma counts, as for a plain number.
        {'.', "1.5E-05", -1, "1.5E-05."},
        {'.', "-2.5", 0, ".-2.5"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.separator << " " << c.text << " at " << c.caret);
        RestartEasy(c.separator);
        // The text is put in unfiltered, so the comma pressed below is the only key the filter has
        // to judge.
        From().setText(QString::fromLatin1(c.text));
        From().setFocus();
        From().setCursorPosition(c.caret < 0 ? static_cast<int>(From().text().size()) : c.caret);
        QTest::keyClick(&From(), Qt::Key_Comma);
        EXPECT_EQ(From().text(), QString::fromLatin1(c.shown));
    }
}

// A sum of decimals is evaluated alike whichever separator the system has.
TEST_F(FieldsTest, ASumOfDecimalsEvaluatesUnderBothSeparators) {
    for (const char separator : {',', '.'}) {
        SCOPED_TRACE(separator);
        RestartEasy(separator);
        // With metre on both sides the result equals the amount, so 3 is expected in both fields.
        // If the marks were lost, 25 + 05 would give 30.
        Unit(1).setText(QStringLiteral("metre"));
        Unit(2).setText(QStringLiteral("metre"));
        Type(From(), QStringLiteral("2,5+0,5"));
        Key(From(), Qt::Key_Return);
        EXPECT_EQ(From().text(), QStringLiteral("3"));
        EXPECT_EQ(ResultText(), QStringLiteral("3"));
    }
}

TEST_F(FieldsTest, APointAmountConvertsWhileTypedAndTheSecondPointWaitsForEnter) {
    StartEasy('.');
    Unit(1).setText(QStringLiteral("kilometre"));
    Unit(2).setText(QStringLiteral("metre"));
    Type(From(), QStringLiteral("1.25"));
    EXPECT_EQ(ResultText(), QStringLiteral("1250"));
    // The second point is accepted, so the text is no longer a number. The result keeps the 1250
    // that belongs to 1.25, and typing alone raises no box.
    Type(From(), QStringLiteral(".3"));
    EXPECT_EQ(From().text(), QStringLiteral("1.25.3"));
    EXPECT_EQ(ResultText(), QStringLiteral("1250"));
    EXPECT_TRUE(boxes.shown.isEmpty());
}

TEST_F(FieldsTest, EnterNeitherBreaksNorReachesTheBoxes) {
    StartEasy();
    Type(From(), QStringLiteral("12"));
    Key(From(), Qt::Key_Return);
    // Two letters are too few for completion, so the text is exactly what was typed when Enter
    // arrives. Key_Return is the main key and Key_Enter the one on the keypad; both are tried.
    Type(Unit(1), QStringLiteral("in"));
    Key(Unit(1), Qt::Key_Enter);
    EXPECT_EQ(From().text(), QStringLiteral("12"));
    EXPECT_EQ(Unit(1).text(), QStringLiteral("in"));
}

TEST_F(FieldsTest, UnitFieldsLowerLatin1Capitals) {
    StartEasy();
    // The characters lowered here move up by 0x20, as U+00C0 does to U+00E0. The multiplication
    // sign lies among the Latin-1 capitals and is shifted too, into the division sign. The sharp
    // s, "[" and "@" stand just outside the two ranges and stay as they are.
    const struct {
        Qt::Key key;
        const char16_t* typed;
        const char16_t* shown;
    } keys[] = {{Qt::Key_A, u"A", u"a"},
                {Qt::Key_Z, u"Z", u"z"},
                {Qt::Key_Agrave, u"\u00C0", u"\u00E0"},
                {Qt::Key_multiply, u"\u00D7", u"\u00F7"},
                {Qt::Key_THORN, u"\u00DE", u"\u00FE"},
                {Qt::Key_ssharp, u"\u00DF", u"\u00DF"},
                {Qt::Key_BracketLeft, u"[", u"["},
                {Qt::Key_At, u"@", u"@"}};
    for (const auto& k : keys) {
        Unit(2).clear();
        Unit(2).setFocus();
        // The text is passed beside the key code, so characters such as U+00DE reach the field
        // just as listed.
        QTest::sendKeyEvent(QTest::Click, &Unit(2), k.key, QString::fromUtf16(k.typed), Qt::ShiftModifier);
        EXPECT_EQ(Unit(2).text(), QString::fromUtf16(k.shown)) << QString::fromUtf16(k.typed).toStdString();
    }
    // So a capitalised name is never completed from typed letters.
    Unit(2).clear();
    Type(Unit(2), QStringLiteral("MET"));
    EXPECT_EQ(Unit(2).text(), QStringLiteral("metre"));
}

TEST_F(FieldsTest, CompletionFromTheThirdCharacter) {
    StartEasy();
    Type(Unit(1), QStringLiteral("me"));
    EXPECT_EQ(Unit(1).text(), QStringLiteral("me"));
    Type(Unit(1), QStringLiteral("t"));
    EXPECT_EQ(Unit(1).text(), QStringLiteral("metre")) << "the lower index of metre and meter";
    EXPECT_EQ(Unit(1).selectionStart(), 3);
    EXPECT_EQ(Unit(1).selectedText(), QStringLiteral("re"));
    // The e replaces the selected "re" and makes "mete", which metre no longer fits, so meter is
    // completed with "r".
    Type(Unit(1), QStringLiteral("e"));
    EXPECT_EQ(Unit(1).text(), QStringLiteral("meter")) << "the typed letter replaced the completion";
    EXPECT_EQ(Unit(1).selectedText(), QStringLiteral("r"));
    // The name is now complete, so nothing is added and nothing selected.
    Type(Unit(1), QStringLiteral("r"));
    EXPECT_EQ(Unit(1).text(), QStringLiteral("meter"));
    EXPECT_FALSE(Unit(1).hasSelectedText());

    Unit(2).clear();
    Type(Unit(2), QStringLiteral("kil"));
    EXPECT_EQ(Unit(2).text(), QStringLiteral("kilometre")) << "only the current category's units";
    Unit(2).clear();
    // No unit begins with these letters, so the text stays as typed.
    Type(Unit(2), QStringLiteral("xyz"));
    EXPECT_EQ(Unit(2).text(), QStringLiteral("xyz"));
}

TEST_F(FieldsTest, BackspaceKeepsTheShorterNameDeleteCompletesAgain) {
    StartEasy();
    Type(Unit(1), QStringLiteral("mil"));
    ASSERT_EQ(Unit(1).text(), QStringLiteral("mile"));
    // Backspace removes the selected "e". Completing again would put it straight back, and the
    // name could never be shortened.
    Key(Unit(1), Qt::Key_Backspace);
    EXPECT_EQ(Unit(1).text(), QStringLiteral("mil"));
    Unit(1).clear();
    Type(Unit(1), QStringLiteral("mil"));
    // Delete removes the same "e", but completion runs again afterwards and restores it, selected
    // as before.
    Key(Unit(1), Qt::Key_Delete);
    EXPECT_EQ(Unit(1).text(), QStringLiteral("mile"));
    EXPECT_EQ(Unit(1).selectedText(), QStringLiteral("e"));
}

TEST_F(FieldsTest, EnterInAUnitFieldIsTheOnlyKeyThatConverts) {
    StartEasy();
    Type(From(), QStringLiteral("12"));
    // Typing both names in full still leaves the result at 0; only Enter below converts.
    Type(Unit(1), QStringLiteral("metre"));
    Type(Unit(2), QStringLiteral("inch"));
    EXPECT_EQ(ResultText(), QStringLiteral("0"));
    Unit(2).clear();
    Type(Unit(2), QStringLiteral("inc"));
    ASSERT_EQ(Unit(2).text(), QStringLiteral("inch"));
    ASSERT_TRUE(Unit(2).hasSelectedText());
    Key(Unit(2), Qt::Key_Return);
    // Enter accepts the completion: the "h" is no longer selected and the caret stands behind all
    // four letters, so further typing would not replace it.
    EXPECT_FALSE(Unit(2).hasSelectedText());
    EXPECT_EQ(Unit(2).cursorPosition(), 4);
    EXPECT_EQ(ResultText(), QStringLiteral("472,44"));
    EXPECT_EQ(Main().FieldUnit(1), 0);

    // Typing changes the name: the tag is emptied and nothing converts.
    Type(Unit(1), QStringLiteral("x"));
    EXPECT_EQ(Main().FieldUnit(1), std::nullopt);
    EXPECT_EQ(ResultText(), QStringLiteral("472,44"));
}

TEST_F(FieldsTest, TheMarkMakesAChangeConvertOnce) {
    StartEasy();
    From().setText(QStringLiteral("1"));
    Unit(2).setText(QStringLiteral("metre"));
    // The picker's handler is called directly. Unlike setText, it converts at once, 1 kilometre
    // being 1000 metres, and leaves the unit's index 1 in the tag.
    Main().onUnitPicked(1, QStringLiteral("kilometre"));
    EXPECT_EQ(ResultText(), QStringLiteral("1000"));
    EXPECT_EQ(Main().FieldUnit(1), 1);
}

TEST_F(FieldsTest, AUnitFieldSelectsAllWhenFocused) {
    StartEasy();
    Unit(1).setText(QStringLiteral("kilometre"));
    Unit(2).setText(QStringLiteral("metre"));
    From().setFocus();
    QTest::keyClick(&From(), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), &Unit(1));
    EXPECT_EQ(Unit(1).selectedText(), QStringLiteral("kilometre"));
    // A click on the text would normally just place the caret. Here too the whole name must be
    // selected, so that typing replaces it.
    QTest::mouseClick(&Unit(2), Qt::LeftButton, {}, QPoint(5, Unit(2).height() / 2));
    ASSERT_EQ(QApplication::focusWidget(), &Unit(2));
    EXPECT_EQ(Unit(2).selectionStart(), 0);
    EXPECT_EQ(Unit(2).selectedText(), QStringLiteral("metre"));
}

TEST_F(FieldsTest, UnitFieldsHintTheirTooltips) {
    StartEasy();
    for (int n : {1, 2}) {
        QTest::mouseMove(&Unit(n), QPoint(10, 5));
        Pump();
        EXPECT_EQ(Status(), Unit(n).toolTip());
    }
    // The loop would also pass with empty tooltips, so the wording is checked once, for field 2,
    // which was hovered last.
    EXPECT_EQ(Status(), QStringLiteral("Type or choose the unit you want to convert to"));
}

TEST_F(FieldsTest, TheResultRefusesTypingButCopies) {
    StartEasy();
    Main().resultField->setText(QStringLiteral("472,44"));
    Main().resultField->setFocus();
    QTest::keyClicks(Main().resultField, QStringLiteral("9x"));
    QTest::keyClick(Main().resultField, Qt::Key_Backspace);
    EXPECT_EQ(ResultText(), QStringLiteral("472,44"));
    EXPECT_EQ(Status(), QStringLiteral("You are not supposed to type anything here"));

    // The clipboard is emptied before each way of copying, so that an earlier copy cannot make the
    // check pass.
    QApplication::clipboard()->clear();
    QTest::keyClick(Main().resultField, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(Main().resultField, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("472,44"));

    QApplication::clipboard()->clear();
    Main().resultField->selectAll();
    // The caller owns the menu that createStandardContextMenu returns, hence the unique_ptr.
    std::unique_ptr<QMenu> menu(Main().resultField->createStandardContextMenu());
    QAction* copy = nullptr;
    // Qt may append the shortcut to the label, so only its beginning is compared.
    for (QAction* action : menu->actions())
        if (action->text().startsWith(QStringLiteral("&Copy"))) copy = action;
    ASSERT_TRUE(copy);
    EXPECT_TRUE(copy->isEnabled());
    copy->trigger();
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("472,44"));
}

// The release of a key whose press closed a box lands in the field that has the focus again; it
// must not count there, or Enter on the Error solver would ask again without end.
TEST_F(FieldsTest, AReleaseCountsOnlyAfterAPressInTheSameField) {
    StartEasy();
    Unit(1).setText(QStringLiteral("metre"));
    Unit(2).setText(QStringLiteral("inch"));
    Type(From(), QStringLiteral("12a"));
    boxes.Expect(MsgResult::Ok);
    boxes.Expect(MsgResult::No);
    QTest::keyPress(&From(), Qt::Key_Return);
    QTest::keyRelease(&From(), Qt::Key_Return);
    ASSERT_EQ(boxes.shown.size(), 2);
    // The Enter that answered the Error solver: its release alone reaches the amount.
    QTest::keyRelease(&From(), Qt::Key_Return);
    EXPECT_EQ(boxes.shown.size(), 2);

    // Enter picks in the tree and closes it; its release lands in a field of the main window.
    From().setText(QStringLiteral("12"));
    Unit(2).clear();
    OpenPicker(4);
    ClickNode(QStringLiteral("Other"));
    TreePicker().tree->setCurrentItem(Node(QStringLiteral("inch")));
    // Only the press goes to the tree. It picks inch, converts and hides the picker, so on a real
    // keyboard the release would arrive elsewhere.
    QTest::keyPress(TreePicker().tree, Qt::Key_Return);
    EXPECT_FALSE(TreePicker().isVisible());
    EXPECT_EQ(Unit(2).text(), QStringLiteral("inch"));
    ASSERT_EQ(ResultText(), QStringLiteral("472,44"));
    // 13 metres would be 511,81 inches, so an unchanged 472,44 proves that neither release
    // converted.
    From().setText(QStringLiteral("13"));
    for (TextBox* field : {&From(), &Unit(2)})
        QTest::keyRelease(field, Qt::Key_Return);
    EXPECT_EQ(ResultText(), QStringLiteral("472,44")) << "no conversion from a stray release";
    EXPECT_EQ(boxes.shown.size(), 2);
}

} // namespace
} // namespace vyx::test
