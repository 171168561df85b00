#pragma once
// The Encyclopedia: the description of a unit or category with remarks drawn from its flags.

#include "ui/controls/geometry.h"
#include "ui/controls/label.h"
#include "ui/controls/multilinetext.h"
#include "ui/controls/picture.h"
#include "ui/controls/window.h"

namespace vyx::ui {

// Where the Encyclopedia's controls stand, in twips.
namespace encyclopedialayout {
inline constexpr TwPlace kClient{0, 0, 5370, 3480};
inline constexpr TwPlace kBooksPicture{120, 120, 1020, 900};
inline constexpr TwPlace kTitlePicture{1680, 240, 2910, 465};
inline constexpr TwPlace kVersionLine{1200, 720, 3855, 255};
inline constexpr TwPlace kCloseButton{4200, 960, 1065, 315};
// It ends four pixels short of the Close button, which would otherwise cover the end of a long
// topic; a topic longer than that is shortened, whole in its tool tip.
inline constexpr TwPlace kTopicLine{600, 1080, kCloseButton.left - 60 - 600, 255};
inline constexpr TwLine kDivider{120, 1365, 5280, 1365};
inline constexpr TwPlace kDescriptionText{120, 1440, 5175, 1935};
} // namespace encyclopedialayout

class Encyclopedia : public Window {
    Q_OBJECT
public:
    Encyclopedia();

    Picture* booksPicture; // books
    Picture* titlePicture; // title
    Label* versionLine;
    Picture* closeButton; // Close
    Label* topicLine;
    MultiLineText* descriptionText;

    // Shows a topic and its text, not modal; an open window keeps its place.
    void ShowTopic(const QString& name, const QString& text);
    // Shows a unit of the unit table.
    void ShowUnit(int unit);

signals:
    // The close box was used: the window is dropped until its next showing.
    void discarded();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void onCloseClicked();
};

} // namespace vyx::ui
