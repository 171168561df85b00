#pragma once
// The Encyclopedia: the description of a unit or category with remarks drawn from its flags.

#include "ui/common/widgets.h"

namespace vyx::ui {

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

    void onCloseClicked();

    // Shows a topic and its text, not modal; an open window keeps its place.
    void ShowTopic(const QString& name, const QString& text);

protected:
    void closeEvent(QCloseEvent* event) override;
};

// The unit information for a node of the tree picker: the unit of that name in the category the
// tree shows (the last one when several share it); a group node has none.
void ShowUnitInformation(const QString& nodeText, int category);

} // namespace vyx::ui
