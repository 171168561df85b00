// The key-filtering layer of the text boxes: what a key press and a key release deliver to the
// handlers, and what a dropped or replaced character does to the box.

#include "ui/controls/keys.h"
#include "ui/controls/textbox.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

namespace vyx::test {
namespace {

using ui::TextBox;

// The box has no parent, so the unique_ptr owns it. Both handlers capture this, so a Recorder has
// to stay where it was constructed.
struct Recorder {
    Recorder() : box(std::make_unique<TextBox>(nullptr)) {
        // The code arrives by reference and is stored before it is rewritten. Typing y therefore
        // records 121 in presses while the box receives z, and x is recorded although 0 drops it.
        box->SetKeyFilter([this](int& code) {
            presses.push_back(code);
            if (code == 'x') code = 0;
            if (code == 'y') code = 'z';
        });
        QObject::connect(box.get(), &TextBox::keyReleased, box.get(),
                         [this](int code) { releases.push_back(code); });
        box->show();
        box->activateWindow();
        box->setFocus();
    }
    std::unique_ptr<TextBox> box;
    std::vector<int> presses;
    std::vector<int> releases;
};

TEST(KeyLayerTest, PressDeliversTheCharacterCodeReleaseTheKeyCode) {
    const struct {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        const char* text;
        std::vector<int> press;
        // An empty press list means the filter isn't called at all, as for Delete, the arrow and
        // Shift. Comma shows the two numberings: 44 for the character on press, 188 for the key on
        // release.
        std::vector<int> releases; // the modifier's own release follows
    } keys[] = {
        {Qt::Key_A, Qt::NoModifier, "a", {97}, {65}},
        {Qt::Key_A, Qt::ShiftModifier, "A", {65}, {65, ui::keys::kShift}},
        {Qt::Key_5, Qt::NoModifier, "5", {53}, {53}},
        {Qt::Key_Period, Qt::NoModifier, ".", {46}, {ui::keys::kPeriod}},
        {Qt::Key_Comma, Qt::NoModifier, ",", {44}, {ui::keys::kComma}},
        {Qt::Key_Backspace, Qt::NoModifier, "", {ui::keys::kBackspace}, {ui::keys::kBackspace}},
        {Qt::Key_Return, Qt::NoModifier, "\r", {ui::keys::kEnter}, {ui::keys::kEnter}},
        {Qt::Key_Enter, Qt::KeypadModifier, "\r", {ui::keys::kEnter}, {ui::keys::kEnter}},
        {Qt::Key_C, Qt::ControlModifier, "", {ui::keys::kCopy}, {67, ui::keys::kControl}},
        {Qt::Key_V, Qt::ControlModifier, "", {ui::keys::kPaste}, {86, ui::keys::kControl}},
        {Qt::Key_X, Qt::ControlModifier, "", {ui::keys::kCut}, {88, ui::keys::kControl}},
        {Qt::Key_Z, Qt::ControlModifier, "", {ui::keys::kUndo}, {90, ui::keys::kControl}},
        {Qt::Key_Delete, Qt::NoModifier, "", {}, {ui::keys::kDelete}},
        {Qt::Key_Left, Qt::NoModifier, "", {}, {ui::keys::kLeft}},
        {Qt::Key_Shift, Qt::ShiftModifier, "", {}, {ui::keys::kShift}},
    };
    for (const auto& k : keys) {
        SCOPED_TRACE(testing::Message() << "key " << k.key);
        // A new box for each row keeps a key still counted as held, or a recorded code, from
        // leaking into the next row.
        Recorder r;
        QTest::sendKeyEvent(QTest::Click, r.box.get(), k.key, QString::fromLatin1(k.text), k.modifiers);
        EXPECT_EQ(r.presses, k.press);
        // Letters release as the same key code in either case: a and A both give 65. In the Shift
        // row QTest releases Shift twice, as key and as modifier, but only one release counts.
        EXPECT_EQ(r.releases, k.releases);
    }
}

// The names keep the numbers of the character and key codes the handlers were written for.
static_assert(ui::keys::kCopy == 3 && ui::keys::kBackspace == 8 && ui::keys::kEnter == 13 &&
              ui::keys::kPaste == 22 && ui::keys::kCut == 24 && ui::keys::kUndo == 26);
// Delete's key code 46 is also the character code of a full stop. The two don't clash because
// presses carry character codes here and Delete is reported only on release.
static_assert(ui::keys::kShift == 16 && ui::keys::kControl == 17 && ui::keys::kSpace == 32 &&
              ui::keys::kLeft == 37 && ui::keys::kDelete == 46 && ui::keys::kComma == 188 &&
              ui::keys::kPeriod == 190);

TEST(KeyLayerTest, ADroppedCharacterNeverArrivesAReplacedOneArrivesInstead) {
    Recorder r;
    r.box->setText(QStringLiteral("ab"));
    r.box->selectAll();
    // x becomes 0 and adds nothing; y becomes z, which is typed over the selected "ab".
    QTest::keyClicks(r.box.get(), QStringLiteral("xy"));
    EXPECT_EQ(r.box->text(), QStringLiteral("z")) << "the replacement took the selection's place";
    QTest::keyClick(r.box.get(), Qt::Key_Backspace);
    EXPECT_EQ(r.box->text(), QString());
}

// Sends one half of a keystroke, which a QTest click can't do. sendEvent returns after delivery,
// so the vectors can be checked at once.
void Send(QWidget* box, QEvent::Type type, bool autoRepeat = false) {
    QKeyEvent event(type, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"), autoRepeat);
    QApplication::sendEvent(box, &event);
}

TEST(KeyLayerTest, AReleaseCountsOnlyForAKeyPressedInTheSameBox) {
    Recorder r;
    Send(r.box.get(), QEvent::KeyRelease);
    EXPECT_TRUE(r.releases.empty()) << "pressed elsewhere";

    Send(r.box.get(), QEvent::KeyPress);
    // Losing the focus must make the box forget the held key, or the Enter that closes another
    // window could count here as well.
    QFocusEvent out(QEvent::FocusOut, Qt::ActiveWindowFocusReason); // a box opened by the press
    QApplication::sendEvent(r.box.get(), &out);
    Send(r.box.get(), QEvent::KeyRelease);
    EXPECT_TRUE(r.releases.empty()) << "the focus left in between";

    // A held key: repeated presses with their repeated releases, one real release.
    Send(r.box.get(), QEvent::KeyPress);
    for (int i = 0; i < 2; ++i) {
        Send(r.box.get(), QEvent::KeyRelease, true);
        Send(r.box.get(), QEvent::KeyPress, true);
    }
    Send(r.box.get(), QEvent::KeyRelease);
    Send(r.box.get(), QEvent::KeyRelease);
    // Four presses: one before the focus left, one that starts the hold and two repeats. The
    // repeated releases are ignored, and the last release finds no key held, so one release
    // remains.
    EXPECT_EQ(r.presses, std::vector<int>(4, ui::keys::kEnter));
    EXPECT_EQ(r.releases, std::vector<int>{ui::keys::kEnter});
}

} // namespace
} // namespace vyx::test
