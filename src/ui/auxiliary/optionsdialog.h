#pragma once
// The Options dialog: result format, number of decimals and the style to start in.

#include "ui/controls/controlarray.h"
#include "ui/controls/geometry.h"
#include "ui/controls/label.h"
#include "ui/controls/optionbutton.h"
#include "ui/controls/panel.h"
#include "ui/controls/picture.h"
#include "ui/controls/textbox.h"
#include "ui/controls/window.h"

#include <QButtonGroup>
#include <array>

namespace vyx::ui {

// Where the Options dialog's controls stand, in twips.
namespace optionslayout {
// OK and Cancel stand at 2640 to 2955 and are centred on half of 4905, which no smaller area
// would show.
inline constexpr TwPlace kClient{0, 0, 4905, 3015};
inline constexpr TwPlace kTitlePicture{1560, 120, 1710, 465};
inline constexpr TwLine kTopRule{120, 645, 4800, 645};
inline constexpr TwPlace kFormatHeading{0, 720, 2535, 255};
inline constexpr TwPlace kDecimalsHeading{2400, 720, 2535, 255};
inline constexpr TwLine kDivider{2445, 720, 2445, 2400};
// The formats' group, which holds nothing else and draws nothing but the background; within it a
// format's button and caption on each row: Normal, Scientific, Thousand separators.
inline constexpr TwPlace kFormatPanel{360, 1200, 1935, 975};
inline constexpr std::array<TwPlace, 3> kFormatButtons{
    {{0, 0, 255, 255}, {0, 360, 255, 255}, {0, 720, 255, 255}}};
inline constexpr std::array<TwPlace, 3> kFormatCaptions{
    {{360, 0, 1575, 255}, {360, 360, 1575, 255}, {360, 720, 1575, 255}}};
inline constexpr TwPlace kDecimalsField{3360, 1080, 615, 285};
inline constexpr TwPlace kStartHeading{2400, 1440, 2535, 255};
inline constexpr TwPlace kStartStylePanel{2640, 1680, 2175, 735};
// Within the panel: easy style, then advanced style.
inline constexpr std::array<TwPlace, 2> kStartStyleButtons{{{240, 120, 255, 255}, {240, 480, 255, 255}}};
inline constexpr std::array<TwPlace, 2> kStartStyleCaptions{{{600, 120, 1575, 255}, {600, 480, 1575, 255}}};
inline constexpr TwLine kBottomRule{120, 2520, 4800, 2520};
inline constexpr TwPlace kOkButton{1320, 2640, 1065, 315};
inline constexpr TwPlace kCancelButton{2520, 2640, 1065, 315};
} // namespace optionslayout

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
    Panel* formatPanel;
    ControlArray<OptionButton> formatButtons; // 0 Normal, 1 Scientific, 2 Thousand separators
    ControlArray<Label> choiceCaptions;       // 0..4
    TextBox* decimalsField;
    Panel* startStylePanel;
    ControlArray<OptionButton> startStyleButtons; // 0 easy, 1 advanced
    Picture* okButton;                            // OK
    Picture* cancelButton;                        // Cancel

    // Show a setting, as read at start, for the dialog's next opening: the style to start in
    // (0 easy, 1 advanced), the decimals and the result format (340 for one it has no button for).
    void ShowStartStyle(int style);
    void ShowDecimals(int decimals);
    void ShowResultFormat(int format);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void onDecimalsChanged();
    void onDecimalsKeyPressed(int& keyAscii);
    void onOkClicked();
    void onCancelClicked();

    static constexpr int kResultFormats = 3;

    QButtonGroup* formatGroup_;
    QButtonGroup* styleGroup_;
};

} // namespace vyx::ui
