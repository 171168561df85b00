#pragma once
// The main window: the easy-style fields, the advanced panel, the title band and the bottom bar.

#include "ui/common/widgets.h"

#include <memory>

class QCloseEvent;
class QMouseEvent;

namespace vyx {
class CEval;
}

namespace vyx::ui {

// The caption of an empty place of the advanced fraction.
inline const QString kUnusedCaption = QStringLiteral("unused");

class MainWindow : public Window {
    Q_OBJECT
public:
    MainWindow();
    ~MainWindow() override;

    // Title band.
    Picture* Image14;
    ComboBox* Combo1;
    Picture* categoryinfo;
    // Easy style.
    Picture* Image2;
    Picture* Image12;
    TextBox* From;
    ControlArray<TextBox> Unitlist; // 1, 2
    ControlArray<Picture> listdown; // 3, 4
    Picture* Image3;
    Picture* Image8;
    Picture* Image13;
    TextBox* Result;
    // Bottom bar and status line.
    Picture* Image1;
    Label* Paneltext;
    Timer* Timer1;
    // Keyboard stops over the bottom bar's fields: 0 Exit, 1 Help, 2 Menu.
    ControlArray<Picture> BarKey;
    // Advanced panel.
    Panel* Picture1;
    Label* Label2;
    Label* Label3;
    TextBox* Text1;
    ControlArray<Label> AUnit;  // 0..7
    ControlArray<Label> Label1; // 4, 5, 6, 7, 12
    ControlArray<Line> Line1;   // 0, 1
    TextBox* Text2;
    ControlArray<Label> Label4; // 0

    // Conversions and the style switch.
    void CalcEasy();
    void Calchard();
    void SwitchStyle(int index);

    // Writes the status line only when it does not read so already.
    void SetStatus(const QString& text);

    // Handlers of the easy-style fields and the category box.
    void Combo1_Click();
    // The category whose units the tree picker lists; -1 for none.
    int PickerCategory() const { return pickerCategory_; }
    void From_KeyPress(int& keyAscii);
    void From_KeyUp(int keyCode);
    void Result_KeyPress(int& keyAscii);
    void Unitlist_KeyPress(int index, int& keyAscii);
    void Unitlist_KeyUp(int index, int keyCode);
    void Unitlist_Change(int index);
    void Unitlist_GotFocus(int index);
    void Unitlist_MouseMove(int index);
    void listdown_Click(int index);

    // Handlers of the advanced panel.
    void Text1_KeyPress(int& keyAscii);
    void Text1_KeyUp(int keyCode);
    void Text1_GotFocus();
    void Text2_GotFocus();
    void AUnit_MouseMove(int index);
    void AUnit_MouseDown(int index, Qt::MouseButton button);
    // The keyboard's gestures on a unit label: Space or Enter for the left button, Delete for the
    // right one; the focus shows the full unit name as hovering does.
    void AUnit_KeyDown(int index, int keyCode);
    void AUnit_GotFocus(int index);

    // Status line, hints, bottom bar and the category information.
    void Form_MouseMove(int xTw, int yTw);
    void Image1_MouseDown(Qt::MouseButton button, int xTw, int yTw);
    void Image1_MouseMove(int xTw, int yTw);
    void Paneltext_Click();
    void Paneltext_MouseMove();
    void categoryinfo_Click();
    void categoryinfo_MouseMove();
    void Timer1_Timer();

    // The window's expression evaluator, created on first use.
    CEval& Evaluator();

protected:
    void closeEvent(QCloseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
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

    std::shared_ptr<CEval> evaluator_; // shared_ptr: the evaluator type stays incomplete here
    QObject* styleWatch_ = nullptr;    // the panel's showing and hiding, for the keyboard
    int pickerCategory_ = -1;
};

} // namespace vyx::ui
