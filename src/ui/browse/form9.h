#pragma once
// The Encyclopedia: the description of a unit or category with remarks drawn from its flags.

#include "ui/common/widgets.h"

namespace vyx::ui {

class Form9 : public Window {
    Q_OBJECT
public:
    Form9();

    Picture* Image1; // books
    Picture* Image3; // title
    Label* Label1;
    Picture* Image2; // Close
    Label* Titel;
    MultiLineText* Beskrivning;

    void Image2_Click();

protected:
    void closeEvent(QCloseEvent* event) override;
};

} // namespace vyx::ui
