#pragma once
// The side menu: Calculator, Style, Internet, Options and About, with two popup menus.

#include "ui/common/widgets.h"

#include <QAction>
#include <QMenu>

namespace vyx::ui {

class SideMenu : public Window {
    Q_OBJECT
public:
    SideMenu();

    Picture* Image1;
    QMenu* Style;
    QMenu* Internet;
    ControlArray<QAction> mnuStyle; // 0 "Easy style", 1 "Advanced style"
    QAction* mnuHomepage;
    QAction* mnuFeedback;
    QAction* mnuMailUs;
    QAction* mnuDownload;
    // Keyboard stops over the picture's items: 0 Calculator, 1 Style, 2 Internet, 3 Options,
    // 4 About. Up, Down and Tab move between them, Space and Enter choose, Escape closes.
    ControlArray<Picture> ItemKey;

    void Image1_MouseDown(Qt::MouseButton button, int xTw, int yTw);
    void mnuStyle_Click(int index);
    void mnuHomepage_Click();
    void mnuFeedback_Click();
    void mnuMailUs_Click();
    void mnuDownload_Click();
    void Form_Deactivate();

    // Starts the first desktop calculator that can be started; false when none could.
    static bool StartCalculator();
    // Tried in this order, by program name through the search path.
    static inline const QStringList kCalculators = {
        QStringLiteral("gnome-calculator"), QStringLiteral("kcalc"),         QStringLiteral("galculator"),
        QStringLiteral("mate-calc"),        QStringLiteral("qalculate-gtk"), QStringLiteral("xcalc"),
        QStringLiteral("calc.exe")};

    // Pops a menu up at a point of this window in twips (tests replace it to choose an item).
    std::function<void(QMenu* menu, int xTw, int yTw)> popupMenu;

private:
    void BuildItemKeys();
    // Moves the keyboard to the next (or previous) item; false for a key that does not move it.
    bool StepItems(const QEvent* event);
};

} // namespace vyx::ui
