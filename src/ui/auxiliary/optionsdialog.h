#pragma once
// The Options dialog: result format, number of decimals and the style to start in.

#include "ui/common/widgets.h"

#include <QButtonGroup>

namespace vyx::ui {

class OptionsDialog : public Window {
    Q_OBJECT
public:
    OptionsDialog();

    // Whether the dialog has a format button for a result format.
    static bool HasResultFormat(int format) { return format >= 0 && format < kResultFormats; }

    Picture* titlePicture;
    Label* formatHeading;
    Label* decimalsHeading;
    Label* startHeading;
    ControlArray<OptionButton> formatButtons; // 0 Normal, 1 Scientific, 2 Thousand separators
    ControlArray<Label> choiceCaptions;       // 0..4
    TextBox* decimalsField;
    Panel* startStylePanel;
    ControlArray<OptionButton> startStyleButtons; // 0 easy, 1 advanced
    Picture* okButton;                            // OK
    Picture* cancelButton;                        // Cancel

    void onDecimalsChanged();
    void onDecimalsKeyPressed(int& keyAscii);
    void onOkClicked();
    void onCancelClicked();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    static constexpr int kResultFormats = 3;

    QButtonGroup* formatGroup_;
    QButtonGroup* styleGroup_;
};

} // namespace vyx::ui
