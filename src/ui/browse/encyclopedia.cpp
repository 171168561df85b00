#include "ui/browse/encyclopedia.h"

#include "database/information.h"
#include "platform/errors.h"
#include "state/state.h"
#include "ui/common/artwork.h"
#include "ui/windows.h"

#include <QCloseEvent>

namespace vyx::ui {

Encyclopedia::Encyclopedia()
    : Window(nullptr,
             Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("Encyclopedia"));
    setWindowTitle(QStringLiteral("Encyclopedia"));
    // The designed size is the area inside the frame: the controls reach down to its edge.
    SetClientSizeTw(5370, 3480);
    booksPicture = new Picture(this, [=] { return art::Books(1020, 900); });
    booksPicture->setToolTip(QStringLiteral("Books"));
    booksPicture->setAccessibleName(booksPicture->toolTip());
    PlaceTw(booksPicture, 120, 120, 1020, 900);
    titlePicture =
        new Picture(this, [=] { return art::TitlePicture(QStringLiteral("Encyclopedia"), 2910, 465); });
    titlePicture->setAccessibleName(QStringLiteral("Encyclopedia"));
    PlaceTw(titlePicture, 1680, 240, 2910, 465);
    versionLine = new Label(this, QStringLiteral(" - - - - - Vyx Unit Converter 4.0 - - - - -"));
    versionLine->setAlignment(Qt::AlignCenter);
    PlaceTw(versionLine, 1200, 720, 3855, 255);
    closeButton = new Picture(this, [=] { return art::Button(QStringLiteral("Close"), 1065, 315); });
    closeButton->setAccessibleName(QStringLiteral("Close"));
    closeButton->setFocusPolicy(Qt::StrongFocus);
    PlaceTw(closeButton, 4200, 960, 1065, 315);
    topicLine = new Label(this, QStringLiteral("Topic:")); // the topic follows when one is shown
    // It ends four pixels short of the Close button, which would otherwise cover the end of a
    // long topic; a topic longer than that is shortened, whole in its tool tip.
    PlaceTw(topicLine, 600, 1080, 4200 - 60 - 600, 255);
    topicLine->SetElideMode(Qt::ElideRight);
    new Line(this, 120, 1365, 5280, 1365);
    descriptionText = new MultiLineText(this);
    descriptionText->setAccessibleName(QStringLiteral("Description"));
    PlaceTw(descriptionText, 120, 1440, 5175, 1935);
    connect(closeButton, &Picture::clicked, this, &Encyclopedia::onCloseClicked);
    OnEscape(this, [this] { onCloseClicked(); });
    CenterOnScreen();
}

void Encyclopedia::onCloseClicked() {
    hide();
}

void Encyclopedia::ShowTopic(const QString& name, const QString& text) {
    topicLine->setText(QStringLiteral("Topic: ") + name);
    topicLine->setToolTip(topicLine->text());
    descriptionText->SetText(text);
    show();
    raise();
    activateWindow();
}

void ShowUnitInformation(const QString& nodeText, int category) {
    ClearPendingError();
    int found = -1;
    TryStep([&] {
        const CategoryRecord& record = CategoryAt(category);
        for (int i = record.FirstUnit; i <= record.LastUnit; ++i)
            if (UnitAt(i).Name == nodeText) found = i;
    });
    if (IsGroupNodeText(nodeText) || found < 0) return;
    const UnitRecord& unit = State().database.units[static_cast<size_t>(found)];
    GetEncyclopedia().ShowTopic(unit.Name, UnitInformation(unit));
}

void Encyclopedia::closeEvent(QCloseEvent* event) {
    event->accept();
    hide();
    DestroyEncyclopedia();
}

} // namespace vyx::ui
