#pragma once
// The welcome window, shown once on the first start.

#include "ui/controls/geometry.h"
#include "ui/controls/label.h"
#include "ui/controls/picture.h"
#include "ui/controls/window.h"

namespace vyx::ui {

// Where the welcome window's controls stand, in twips.
namespace welcomelayout {
inline constexpr TwPlace kClient{0, 0, 4680, 3180};
inline constexpr TwPlace kGreeting{120, 120, 4455, 495};
inline constexpr TwPlace kWelcomeText{240, 720, 4335, 1935};
inline constexpr TwPlace kCloseButton{3480, 2760, 1065, 315};
} // namespace welcomelayout

class WelcomeWindow : public Window {
    Q_OBJECT
public:
    WelcomeWindow();
    Label* greeting;
    Label* welcomeText;
    Picture* closeButton; // Close

    static QString WelcomeText();

signals:
    // The close box was used: the window is dropped until its next showing.
    void discarded();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void onCloseClicked();
};

} // namespace vyx::ui
