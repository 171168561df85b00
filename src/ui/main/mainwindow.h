#pragma once
// The main window: the easy-style fields, the advanced panel, the title band and the bottom bar.

#include "ui/controls/combobox.h"
#include "ui/controls/controlarray.h"
#include "ui/controls/label.h"
#include "ui/controls/line.h"
#include "ui/controls/panel.h"
#include "ui/controls/picture.h"
#include "ui/controls/textbox.h"
#include "ui/controls/timer.h"
#include "ui/controls/window.h"

#include <array>
#include <memory>
#include <optional>

class QCloseEvent;
class QMouseEvent;

namespace vyx {
class ExpressionEvaluator;
}

namespace vyx::ui {

// The caption of an empty place of the advanced fraction.
inline const QString kUnusedCaption = QStringLiteral("unused");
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
    // Bottom bar and status line.
    Picture* bottomBar;
    Label* statusLine;
    Timer* reportTimer;
    // Keyboard stops over the bottom bar's fields: 0 Exit, 1 Help, 2 Menu.
    ControlArray<Picture> barKeys;
    // Advanced panel.
    Panel* advancedPanel;
    Label* clickHint;
    Label* resetHint;
    TextBox* advancedAmount;
    ControlArray<Label> unitLabels;    // 0..7
    ControlArray<Label> fractionSigns; // 4, 5, 6, 7, 12
    ControlArray<Line> fractionLines;  // 0, 1
    TextBox* advancedResult;
    ControlArray<Label> hoverHints; // 0

    // Conversions and the style switch.
    void ConvertEasy();
    void ConvertAdvanced();
    void SwitchStyle(int index);

    // The unit a unit field's text names (1 the from-unit, 2 the to-unit): its index in the unit
    // table once resolved, kPickedUnit right after a pick, std::nullopt otherwise.
    std::optional<int> FieldUnit(int field) const { return fieldUnits_.at(static_cast<size_t>(field)); }
    // The category a place of the fraction (0 to 7) is filed under; -1 for none.
    int PlaceCategory(int place) const { return placeCategories_.at(static_cast<size_t>(place)); }

    // Writes the status line only when it does not read so already.
    void SetStatus(const QString& text);

    // The category whose units the tree picker lists; -1 for none.
    int PickerCategory() const { return pickerCategory_; }

    // The pickers' answers, which the registry connects: a unit for a unit field (1 or 2) and the
    // tree picker's closing; a category and a unit for a place of the fraction.
    void onUnitPicked(int field, const QString& name);
    void onTreePickerClosed();
    void onPlaceCategoryChosen(int place, int category, bool moved);
    void onPlaceUnitPicked(int place, int unit, const QString& listedName);

    // The window's expression evaluator, created on first use.
    ExpressionEvaluator& Evaluator();

protected:
    void closeEvent(QCloseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    // Handlers of the easy-style fields and the category box.
    void onCategoryChosen();
    void onAmountKeyPressed(int& keyAscii);
    void onAmountKeyReleased(int keyCode);
    void onResultKeyPressed(int& keyAscii);
    void onUnitFieldKeyPressed(int index, int& keyAscii);
    void onUnitFieldKeyReleased(int index, int keyCode);
    void onUnitFieldChanged(int index);
    void onUnitFieldFocused(int index);
    void onUnitFieldHovered(int index);
    void onTreeButtonClicked(int index);

    // Handlers of the advanced panel.
    void onAdvancedAmountKeyPressed(int& keyAscii);
    void onAdvancedAmountKeyReleased(int keyCode);
    void onAdvancedAmountFocused();
    void onAdvancedResultFocused();
    void onUnitLabelHovered(int index);
    void onUnitLabelPressed(int index, Qt::MouseButton button);
    // The keyboard's gestures on a unit label: Space or Enter for the left button, Delete for the
    // right one; the focus shows the full unit name as hovering does.
    void onUnitLabelKeyPressed(int index, int keyCode);
    void onUnitLabelFocused(int index);

    // Status line, hints, bottom bar and the category information.
    void onWindowHovered(int xTw, int yTw);
    void onBottomBarPressed(Qt::MouseButton button, int xTw, int yTw);
    void onBottomBarHovered(int xTw, int yTw);
    // The bottom bar's keyboard stops (and F1, F10): 0 Exit, 1 Help, 2 Menu.
    void onBarKeyClicked(int index);
    void onStatusLineClicked();
    void onStatusLineHovered();
    void onCategoryInfoClicked();
    void onCategoryInfoHovered();
    void onReportTimerTick();

    void RecomputeAdvancedResult();
    void BuildTitleBand();
    void BuildEasyFields();
    void BuildBottomBar();
    void BuildPanel();
    void ConnectHandlers();
    // The Tab order, the bottom bar's keyboard stops and shortcuts (mainwindow_keys.cpp).
    void BuildKeyboard();
    // The easy-style controls under the shown panel leave the Tab order, and the focus follows
    // the style.
    void FollowStyleWithFocus();

    std::shared_ptr<ExpressionEvaluator> evaluator_; // shared_ptr: the evaluator type stays incomplete here
    QObject* styleWatch_ = nullptr;                  // the panel's showing and hiding, for the keyboard
    int pickerCategory_ = -1;
    std::array<std::optional<int>, 3> fieldUnits_;                          // by unit field: 1, 2
    std::array<int, 8> placeCategories_ = {-1, -1, -1, -1, -1, -1, -1, -1}; // by place
};

} // namespace vyx::ui
