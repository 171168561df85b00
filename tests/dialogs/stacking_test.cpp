// Every other window stands above the main window once that is shown, whichever way it is opened:
// its platform window's transient parent is the main window's, which is what the window system
// stacks it by (and on Wayland the only hold a window has on its place). Message boxes stand over
// a shown window of the program.

#include "support/controls.h"
#include "support/onscreen_boxes.h"
#include "support/window_fixture.h"
#include "ui/auxiliary/aboutwindow.h"
#include "ui/auxiliary/downloadwindow.h"
#include "ui/auxiliary/optionsdialog.h"
#include "ui/browse/encyclopedia.h"
#include "ui/browse/unitlistpicker.h"
#include "ui/browse/unittreepicker.h"
#include "ui/main/sidemenu.h"

#include <QWindow>
#include <functional>

namespace vyx::test {
namespace {

using namespace vyx::ui;

class StackingTest : public WindowTest {
protected:
    static void Click(QWidget* control) {
        ASSERT_TRUE(control) << "no such control";
        QTest::mouseClick(control, Qt::LeftButton);
        Pump();
    }
    static void Choose(QAction* item) {
        ASSERT_TRUE(item) << "no such menu item";
        item->trigger();
        Pump();
    }
    static QWindow* TransientParent(const QWidget& window) {
        return window.windowHandle() ? window.windowHandle()->transientParent() : nullptr;
    }
};

// One of the program's windows, as a case names it.
template <auto Get> QWidget& Made() {
    return Get();
}

TEST_F(StackingTest, EveryOtherWindowStandsAboveTheMainWindow) {
    StartSample();
    MainWindow& main = GetMainWindow();
    const SideMenu& menu = GetSideMenu();
    const auto click = [](const QWidget& window, const char* control) {
        return [&window, control] { Click(ControlNamed(window, QLatin1String(control))); };
    };
    const auto choose = [&menu](const char* item) {
        return [&menu, item] { Choose(MenuItem(menu, QLatin1String(item))); };
    };
    const auto firstPlace = [&main, choose] {
        choose("Advanced style")();
        for (Label* place : main.findChildren<Label*>())
            if (place->text() == kUnusedCaption) return Click(place);
    };
    const struct {
        const char* name;
        std::function<void()> open;
        QWidget& (*window)();
    } cases[] = {
        {"tree picker of the from-unit", click(main, "Choose the unit to convert from"),
         Made<GetUnitTreePicker>},
        {"tree picker of the to-unit", click(main, "Choose the unit to convert to"), Made<GetUnitTreePicker>},
        {"side menu", click(main, "Menu"), Made<GetSideMenu>},
        {"Options dialog", click(menu, "Options"), Made<GetOptionsDialog>},
        {"About", click(menu, "About"), Made<GetAboutWindow>},
        {"download window", choose("Download latest version..."), Made<GetDownloadWindow>},
        {"Encyclopedia", click(main, "Describe the category"), Made<GetEncyclopedia>},
        {"list picker", firstPlace, Made<GetUnitListPicker>},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.open();
        QWidget& window = c.window();
        ASSERT_TRUE(window.isVisible());
        EXPECT_EQ(TransientParent(window), main.windowHandle());
        window.hide();
        Activate(main);
    }
    EXPECT_EQ(TransientParent(main), nullptr);
}

// The Options dialog is hidden by its OK before the box that says so: the box stands over the main
// window rather than over nothing or over the hidden dialog.
TEST_F(StackingTest, TheBoxAfterOptionsStandsOverTheMainWindow) {
    StartSample();
    OnScreenBoxes onScreen(boxes);
    boxes.Expect(MsgResult::Ok);
    Click(ControlNamed(GetSideMenu(), QStringLiteral("Options")));
    Click(ControlNamed(GetOptionsDialog(), QStringLiteral("OK")));
    EXPECT_FALSE(GetOptionsDialog().isVisible());
    EXPECT_EQ(onScreen.parents, QList<QWidget*>{&GetMainWindow()});
}

} // namespace
} // namespace vyx::test
