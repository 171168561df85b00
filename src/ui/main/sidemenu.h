#pragma once
// The side menu: Calculator, Style, Internet, Options and About, with two popup menus.

#include "ui/controls/controlarray.h"
#include "ui/controls/picture.h"
#include "ui/controls/window.h"

#include <QAction>
#include <QMenu>
#include <functional>

namespace vyx::ui {

class SideMenu : public Window {
    Q_OBJECT
public:
    // Escape gives the keyboard back to the main window.
    explicit SideMenu(QWidget& mainWindow);

    Picture* menuPicture;
    QMenu* styleMenu;
    QMenu* internetMenu;
    ControlArray<QAction> styleItems; // 0 "Easy style", 1 "Advanced style"
    QAction* homepageItem;
    QAction* feedbackItem;
    QAction* mailUsItem;
    QAction* downloadItem;
    // Keyboard stops over the picture's items: 0 Calculator, 1 Style, 2 Internet, 3 Options,
    // 4 About. Up, Down and Tab move between them, Space and Enter choose, Escape closes.
    ControlArray<Picture> itemKeys;

    // Gives the keyboard to the first item, as a menu opened from the keyboard does.
    void FocusFirstItem() { itemKeys(0).setFocus(Qt::ShortcutFocusReason); }

    // The style items' check marks: 0 easy, 1 advanced. Checking one clears the other.
    bool IsStyleChecked(int index) const { return styleItems(index).isChecked(); }
    void CheckStyle(int index);

    // Starts the first desktop calculator that can be started; false when none could.
    static bool StartCalculator();
    // Tried in this order, by program name through the search path.
    static inline const QStringList kCalculators = {
        QStringLiteral("gnome-calculator"), QStringLiteral("kcalc"),         QStringLiteral("galculator"),
        QStringLiteral("mate-calc"),        QStringLiteral("qalculate-gtk"), QStringLiteral("xcalc"),
        QStringLiteral("calc.exe")};

    // Pops a menu up at a point of this window in twips (tests replace it to choose an item).
    std::function<void(QMenu* menu, int xTw, int yTw)> popupMenu;

signals:
    // A style was chosen: 0 easy, 1 advanced.
    void styleChosen(int index);
    // A line for the main window's status line.
    void statusToTell(const QString& text);
    // Items that open another window.
    void optionsWanted();
    void aboutWanted();
    void downloadWanted();

private:
    // fromKeyboard: an item's keyboard stop chose it, so that a popup menu starts on its first item.
    void onPicturePressed(Qt::MouseButton button, int xTw, int yTw, bool fromKeyboard = false);
    void PopUp(QMenu* menu, TwPoint at, bool fromKeyboard);
    void onStyleChosen(int index);
    void onHomepageChosen();
    void onFeedbackChosen();
    void onMailUsChosen();
    void onDownloadChosen();
    void onDeactivated();

    void BuildItemKeys();
    // Moves the keyboard to the next (or previous) item; false for a key that does not move it.
    bool StepItems(const QEvent* event);

    QWidget& mainWindow_;
};

} // namespace vyx::ui
