// Pop-ups opened from a main window near an edge of the screen: each opens whole within the
// screen's available area, as near its designed place as the area allows.

#include "support/window_fixture.h"
#include "ui/browse/unitlistpicker.h"
#include "ui/browse/unittreepicker.h"
#include "ui/main/sidemenu.h"

#include <QScreen>

namespace vyx::test {
namespace {

using namespace vyx::ui;

class PopupPlacementTest : public WindowTest {};

TEST_F(PopupPlacementTest, PopUpsOpenInsideTheScreen) {
    StartSample(true);
    MainWindow& main = GetMainWindow();
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    const QSize mainSize = main.frameGeometry().size();
    const struct {
        const char* corner;
        QPoint mainAt;
    } corners[] = {{"bottom right", area.bottomRight() - QPoint(mainSize.width() - 1, mainSize.height() - 1)},
                   {"top left, half off the screen",
                    area.topLeft() - QPoint(mainSize.width() / 2, mainSize.height() / 2)}};
    const struct {
        const char* name;
        std::function<Window&()> open;
    } openers[] = {
        {"tree picker of the from-unit",
         [&]() -> Window& {
             emit main.treeButtons(3).clicked();
             return GetUnitTreePicker();
         }},
        {"tree picker of the to-unit",
         [&]() -> Window& {
             emit main.treeButtons(4).clicked();
             return GetUnitTreePicker();
         }},
        {"list picker of the first input place",
         [&]() -> Window& {
             emit main.advancedPanel->unitLabels(0).pressed(Qt::LeftButton, 0, 0);
             return GetUnitListPicker();
         }},
        {"list picker of the last result place",
         [&]() -> Window& {
             emit main.advancedPanel->unitLabels(7).pressed(Qt::LeftButton, 0, 0);
             return GetUnitListPicker();
         }},
        {"side menu",
         [&]() -> Window& {
             emit main.bottomBar->pressed(Qt::LeftButton, 6500, 100);
             return GetSideMenu();
         }},
    };
    emit main.advancedPanel->unitLabels(3).pressed(Qt::LeftButton, 0,
                                                   0); // gives the last result place a category to open on
    for (const auto& corner : corners) {
        SCOPED_TRACE(corner.corner);
        for (const auto& opener : openers) {
            SCOPED_TRACE(opener.name);
            main.move(corner.mainAt);
            Activate(main);
            // The offscreen platform's frame may shift the window by a pixel or two.
            ASSERT_LE((main.frameGeometry().topLeft() - corner.mainAt).manhattanLength(), 4);
            Window& popup = opener.open();
            Pump();
            ASSERT_TRUE(popup.isVisible());
            EXPECT_TRUE(area.contains(popup.frameGeometry()))
                << "at " << popup.frameGeometry().x() << ", " << popup.frameGeometry().y();
            popup.hide();
        }
    }
}

} // namespace
} // namespace vyx::test
