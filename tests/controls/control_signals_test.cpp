// What the controls signal: a label's and a picture's mouse in twips and their clicks, by mouse,
// by a screen reader's press while they are not greyed out and, only where a click is connected,
// by Space and Enter; the combo box's choices.

#include "platform/errors.h"
#include "ui/accessibility/accessibility.h"
#include "ui/controls/combobox.h"
#include "ui/controls/events.h"
#include "ui/controls/keys.h"
#include "ui/controls/label.h"
#include "ui/controls/picture.h"

#include <QAccessible>
#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>
#include <type_traits>

namespace vyx::test {
namespace {

using ui::ComboBox;
using ui::Label;
using ui::Picture;

// A control of a kind in a window of its own, with what it signalled.
template <class Control> struct Signalled {
    Signalled() : window(std::make_unique<QWidget>()), control(new Control(window.get())) {
        control->setGeometry(10, 10, 40, 20);
        const auto pressed = [this](Qt::MouseButton button, int x, int y) {
            presses.push_back({button, x, y});
        };
        const auto hovered = [this](int x, int y) { moves.push_back({x, y}); };
        QObject::connect(control, &Control::pressed, control, pressed);
        QObject::connect(control, &Control::hovered, control, hovered);
        window->resize(100, 60);
        window->show();
        exposed = QTest::qWaitForWindowExposed(window.get());
    }
    void ConnectClick() {
        QObject::connect(control, &Control::clicked, control, [this] { ++clicks; });
    }

    struct Press {
        Qt::MouseButton button;
        int x, y;
        bool operator==(const Press&) const = default;
    };
    std::unique_ptr<QWidget> window;
    Control* control;
    std::vector<Press> presses;
    std::vector<std::pair<int, int>> moves;
    int clicks = 0;
    bool exposed = false;
};

template <class Control> void ExpectMouseInTwipsAndClicksInside() {
    Signalled<Control> s;
    ASSERT_TRUE(s.exposed);
    s.ConnectClick();
    QTest::mousePress(s.control, Qt::RightButton, {}, QPoint(2, 3));
    QTest::mouseRelease(s.control, Qt::RightButton, {}, QPoint(2, 3));
    QMouseEvent move(QEvent::MouseMove, QPointF(4, 5), s.control->mapToGlobal(QPointF(4, 5)), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(s.control, &move);
    EXPECT_EQ(s.presses, (std::vector<typename Signalled<Control>::Press>{{Qt::RightButton, 30, 45}}));
    EXPECT_EQ(s.moves, (std::vector<std::pair<int, int>>{{60, 75}}));
    EXPECT_EQ(s.clicks, 0) << "only the left button clicks";

    QTest::mouseClick(s.control, Qt::LeftButton, {}, QPoint(2, 3));
    EXPECT_EQ(s.clicks, 1);
    QTest::mousePress(s.control, Qt::LeftButton, {}, QPoint(2, 3));
    QTest::mouseRelease(s.control, Qt::LeftButton, {}, QPoint(60, 3));
    EXPECT_EQ(s.clicks, 1) << "released outside the control";
    QTest::mouseRelease(s.control, Qt::LeftButton, {}, QPoint(2, 3));
    EXPECT_EQ(s.clicks, 1) << "a release without its press";
}

TEST(ControlSignalsTest, LabelAndPictureReportTheMouseInTwipsAndClickInside) {
    ExpectMouseInTwipsAndClicksInside<Label>();
    ExpectMouseInTwipsAndClicksInside<Picture>();
}

// Space and Enter click a control whose click is connected and go no further; without one they
// reach the window as any other key does.
template <class Control> void ExpectKeysClickOnlyWhenConnected(bool connected) {
    Signalled<Control> s;
    if (connected) s.ConnectClick();
    int reachedWindow = 0;
    ui::WatchEvents(s.window.get(), {QEvent::KeyPress}, [&](QEvent*) {
        ++reachedWindow;
        return true;
    });
    s.control->setFocusPolicy(Qt::StrongFocus);
    s.control->setFocus();
    for (const Qt::Key key : {Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter})
        QTest::keyClick(s.control, key);
    EXPECT_EQ(s.clicks, connected ? 3 : 0);
    EXPECT_EQ(reachedWindow, connected ? 0 : 3);
    QTest::keyClick(s.control, Qt::Key_A);
    EXPECT_EQ(s.clicks, connected ? 3 : 0);
}

TEST(ControlSignalsTest, SpaceAndEnterClickOnlyWhereAClickIsConnected) {
    for (const bool connected : {false, true}) {
        SCOPED_TRACE(connected ? "connected" : "not connected");
        ExpectKeysClickOnlyWhenConnected<Label>(connected);
        ExpectKeysClickOnlyWhenConnected<Picture>(connected);
    }
}

// A screen reader's press acts as a click, once the events run, and only on a control that is not
// greyed out then: of two presses asked at once, the first greys the control and the second does
// nothing. A greyed label's own press signals neither a key nor a click.
template <class Control> void ExpectPressesOnlyWhileEnabled() {
    ui::InstallAccessibility();
    QWidget window;
    auto* control = new Control(&window);
    // A label acts for screen readers once it has a role, which it gets before it is first asked.
    control->SetAccessibleRole(QAccessible::Button);
    window.show();
    int clicks = 0;
    int keys = 0;
    if constexpr (std::is_same_v<Control, Label>)
        QObject::connect(control, &Label::keyPressed, control, [&keys] { ++keys; });
    QObject::connect(control, &Control::clicked, control, [&clicks, control] {
        ++clicks;
        control->setEnabled(false);
    });
    QAccessibleActionInterface* actions = QAccessible::queryAccessibleInterface(control)->actionInterface();
    ASSERT_NE(actions, nullptr);
    actions->doAction(QAccessibleActionInterface::pressAction());
    actions->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(clicks, 0) << "not before the events run";
    QApplication::processEvents();
    EXPECT_EQ(clicks, 1);
    control->Press();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(keys, (std::is_same_v<Control, Label> ? 1 : 0));
}

TEST(ControlSignalsTest, APressActsOnlyOnAControlThatIsNotGreyedWhenItRuns) {
    {
        SCOPED_TRACE("label");
        ExpectPressesOnlyWhileEnabled<Label>();
    }
    {
        SCOPED_TRACE("picture");
        ExpectPressesOnlyWhileEnabled<Picture>();
    }
}

TEST(ControlSignalsTest, ALabelSignalsItsKeysAndTheFocus) {
    Signalled<Label> s;
    std::vector<int> keys;
    int focused = 0;
    QObject::connect(s.control, &Label::keyPressed, s.control, [&](int code) { keys.push_back(code); });
    QObject::connect(s.control, &Label::focused, s.control, [&] { ++focused; });
    s.control->setFocusPolicy(Qt::StrongFocus);
    s.control->setFocus();
    QApplication::processEvents();
    QTest::keyClick(s.control, Qt::Key_Delete);
    QTest::keyClick(s.control, Qt::Key_Space);
    EXPECT_EQ(keys, (std::vector<int>{ui::keys::kDelete, ui::keys::kSpace}));
    EXPECT_EQ(focused, 1);
}

// A user's choice and ChooseEntry are choices; Qt's setCurrentIndex is silent.
TEST(ControlSignalsTest, TheComboBoxSignalsChoicesButNotSilentSelections) {
    QWidget window;
    auto* box = new ComboBox(&window);
    int chosen = 0;
    QObject::connect(box, &ComboBox::chosen, box, [&] { ++chosen; });
    for (const char* entry : {"a", "b", "c"})
        box->addItem(QString::fromLatin1(entry));
    box->setCurrentIndex(1);
    EXPECT_EQ(chosen, 0);
    box->ChooseEntry(2);
    EXPECT_EQ(box->currentIndex(), 2);
    EXPECT_EQ(chosen, 1);
    emit box->activated(0); // as the box's list reports a user's pick
    EXPECT_EQ(chosen, 2);
    for (const int outside : {-2, 3}) {
        SCOPED_TRACE(outside);
        EXPECT_THROW(box->ChooseEntry(outside), RuntimeError);
        EXPECT_EQ(chosen, 2);
    }
}

} // namespace
} // namespace vyx::test
