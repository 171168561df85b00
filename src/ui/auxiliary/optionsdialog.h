#pragma once
// The Options dialog: result format, number of decimals and the style to start in.

#include "ui/common/widgets.h"

#include <QButtonGroup>

namespace vyx::ui {

class OptionsDialog : public Window {
    Q_OBJECT
public:
    OptionsDialog();

    // Whether the dialog has an Answerformat button for a result format.
    static bool HasResultFormat(int format) { return format >= 0 && format < kResultFormats; }

    Picture* Image3;
    Label* Label1;
    Label* Label2;
    Label* Label3;
    ControlArray<OptionButton> Answerformat; // 0 Normal, 1 Scientific, 2 Thousand separators
    ControlArray<Label> Label4;              // 0..4
    TextBox* Text1;
    Panel* Picture1;
    ControlArray<OptionButton> Startstyle; // 0 easy, 1 advanced
    Picture* Image1;                       // OK
    Picture* Image2;                       // Cancel

    void Text1_Change();
    void Text1_KeyPress(int& keyAscii);
    void Image1_Click();
    void Image2_Click();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    static constexpr int kResultFormats = 3;

    QButtonGroup* formatGroup_;
    QButtonGroup* styleGroup_;
};

} // namespace vyx::ui
