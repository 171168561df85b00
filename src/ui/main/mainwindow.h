#pragma once
// The main window: the title band, the easy-style fields, and its parts: the advanced panel over
// the fields and the bottom bar.

#include "ui/controls/combobox.h"
#include "ui/controls/controlarray.h"
#include "ui/controls/picture.h"
#include "ui/controls/textbox.h"
#include "ui/controls/window.h"
#include "ui/main/advancedpanel.h"
#include "ui/main/bottombar.h"

#include <array>
#include <memory>
#include <optional>

class QCloseEvent;
class QMouseEvent;

namespace vyx {
class ExpressionEvaluator;
}

namespace vyx::ui {

// What a unit field knows right after a pick: the change the pick makes converts.
constexpr int kPickedUnit = -1;

class MainWindow : public Window {
    Q_OBJECT
public:
    MainWindow();
    ~MainWindow() override;

    // The controls, which the start-up, the registry and the tests reach as a user does: they read
    // and drive them, and the window's handlers answer.
    // Title band.
    Picture* titleBand;
    ComboBox* categoryBox;
    Picture* categoryInfoButton;
    // Easy style.
    Picture* amountCaption;
    Picture* fromUnitCaption;
    TextBox* amountField;
    ControlArray<TextBox> unitFields;  // 1, 2
    ControlArray<Picture> treeButtons; // 3, 4
    Picture* equalsCaption;
    Picture* resultCaption;
    Picture* toUnitCaption;
    TextBox* resultField;
    // The parts: the bottom bar with the status line, and the advanced style's panel.
    BottomBar* bottomBar;
    AdvancedPanel* advancedPanel;

    // Converts the easy fields; tellResult has screen readers say the result, for a conversion the
    // user asked for (Enter, a pick) rather than one that follows each typed key.
    void ConvertEasy(bool tellResult = false);
    // 0 the easy style, 1 the advanced style; choosing the style shown does nothing.
    void SwitchStyle(int index);
    bool IsAdvanced() const { return !advancedPanel->isHidden(); } // isVisible() is false while hidden

    // The unit a unit field's text names (1 the from-unit, 2 the to-unit): its index in the unit
    // table once resolved, kPickedUnit right after a pick, std::nullopt otherwise.
    std::optional<int> FieldUnit(int field) const { return fieldUnits_.at(static_cast<size_t>(field)); }

    // Writes the status line only when it does not read so already.
    void SetStatus(const QString& text);
    // Writes a warning into the status line and has screen readers say it.
    void Tell(const QString& text);

    // The category whose units the tree picker lists; -1 for none.
    int PickerCategory() const { return pickerCategory_; }

    // The tree picker's answers, which the registry connects: a unit for a unit field (1 or 2),
    // and its closing.
    void onUnitPicked(int field, const QString& name);
    void onTreePickerClosed();

    // The window's expression evaluator, created on first use.
    ExpressionEvaluator& Evaluator();

signals:
    // The window asks for the other windows; the registry opens them. Places are screen twips.
    // The tree picker for a unit field (1 or 2), its outer top left corner there.
    void treePickerWanted(int field, int leftTw, int topTw);
    // The list picker for a place of the fraction (see AdvancedPanel::listPickerWanted).
    void listPickerWanted(int place, int category, bool categoryFree, int leftTw, int topTw,
                          bool fromKeyboard);
    // The side menu, its outer bottom right corner there.
    void sideMenuWanted(int rightTw, int bottomTw, bool fromKeyboard);
    void aboutWanted();
    // The Encyclopedia on a topic and its text.
    void topicWanted(const QString& name, const QString& text);
    // The category box shows another category (-1 for none), which the tree picker lists.
    void categoryShown(int category);
    // The style shown changed: 0 easy, 1 advanced.
    void styleSwitched(int index);

protected:
    void closeEvent(QCloseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    // Handlers of the easy-style fields and the title band.
    void onCategoryChosen();
    void onAmountKeyPressed(int& keyAscii);
    void onAmountKeyReleased(int keyCode);
    void onResultKeyPressed(int& keyAscii);
    void onUnitFieldKeyPressed(int index, int& keyAscii);
    void onUnitFieldKeyReleased(int index, int keyCode);
    void onUnitFieldChanged(int index);
    void onTreeButtonClicked(int index);
    void onCategoryInfoClicked();
    void onMenuWanted(bool fromKeyboard);
    void onListPickerWanted(int place, int category, bool categoryFree, bool fromKeyboard);

    void BuildTitleBand();
    void BuildEasyFields();
    void ConnectHandlers();
    // The Tab order and the shortcuts (mainwindow_keys.cpp).
    void BuildKeyboard();
    // The easy-style controls under the shown panel leave the Tab order, and the focus follows
    // the style.
    void FollowStyleWithFocus();

    std::shared_ptr<ExpressionEvaluator> evaluator_; // shared_ptr: the evaluator type stays incomplete here
    QObject* styleWatch_ = nullptr;                  // the panel's showing and hiding, for the keyboard
    int pickerCategory_ = -1;
    std::array<std::optional<int>, 3> fieldUnits_; // by unit field: 1, 2
};

} // namespace vyx::ui
