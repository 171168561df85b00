/*
 * Shows one topic at a time, a heading line above a longer description, in a window that is reused
 * from topic to topic. ShowUnit looks a unit up in the shared state and passes its name and
 * composed text to ShowTopic, which fills the controls and brings the window forward. Close and
 * Escape only hide it, while the close box also emits discarded.
 */
#include "ui/browse/encyclopedia.h"

#include "database/information.h"
#include "platform/errors.h"
#include "state/state.h"
#include "ui/controls/artwork.h"
#include "ui/controls/events.h"
#include "ui/controls/line.h"

#include <QCloseEvent>

namespace vyx::ui {

using namespace encyclopedialayout;

Encyclopedia::Encyclopedia() : Window(nullptr, kClosableDialog) {
    setObjectName(QStringLiteral("Encyclopedia"));
    setWindowTitle(QStringLiteral("Encyclopedia"));
    // The designed size is the area inside the frame: the controls reach down to its edge.
    SetClientSizeTw(kClient);
    booksPicture = PictureAt(this, kBooksPicture, art::Books);
    booksPicture->setToolTip(QStringLiteral("Books"));
    booksPicture->setAccessibleName(booksPicture->toolTip());
    titlePicture = PictureAt(this, kTitlePicture, [](int w, int h) {
        return art::TitlePicture(QStringLiteral("Encyclopedia"), w, h);
    });
    titlePicture->setAccessibleName(QStringLiteral("Encyclopedia"));
    versionLine = new Label(this, QStringLiteral(" - - - - - Vyx Unit Converter 4.0 - - - - -"));
    versionLine->setAlignment(Qt::AlignCenter);
    // Without the dashes that only draw a rule around it.
    versionLine->setAccessibleName(QStringLiteral("Vyx Unit Converter 4.0"));
    PlaceTw(versionLine, kVersionLine);
    closeButton = ButtonAt(this, QStringLiteral("Close"), kCloseButton);
    closeButton->setAccessibleName(QStringLiteral("Close"));
    closeButton->setFocusPolicy(Qt::StrongFocus);
    topicLine = new Label(this, QStringLiteral("Topic:")); // the topic follows when one is shown
    // The line spans 600 to 4140 twips, 60 short of the Close button's left edge at 4200. The two
    // overlap in height, so a wider line would run into the button.
    PlaceTw(topicLine, kTopicLine);
    topicLine->SetElideMode(Qt::ElideRight);
    new Line(this, kDivider);
    descriptionText = new MultiLineText(this);
    descriptionText->setAccessibleName(QStringLiteral("Description"));
    PlaceTw(descriptionText, kDescriptionText);
    connect(closeButton, &Picture::clicked, this, &Encyclopedia::onCloseClicked);
    OnEscape(this, [this] { onCloseClicked(); });
    CenterOnScreen();
}

void Encyclopedia::onCloseClicked() {
    hide();
}

void Encyclopedia::ShowTopic(const QString& name, const QString& text) {
    topicLine->setText(QStringLiteral("Topic: ") + name);
    // The tool tip repeats the whole line, prefix included, because the label shortens a long
    // topic at its right end.
    topicLine->setToolTip(topicLine->text());
    descriptionText->SetCrLfText(text);
    // show does nothing for a window already visible, so raise and activateWindow are needed to
    // bring one forward from behind others.
    show();
    raise();
    activateWindow();
}

// The index is not range checked here, so the caller must pass a valid row of the unit table.
void Encyclopedia::ShowUnit(int unit) {
    const UnitRecord& record = State().database.units[static_cast<size_t>(unit)];
    ShowTopic(record.Name, UnitInformation(record));
}

void Encyclopedia::closeEvent(QCloseEvent* event) {
    event->accept();
    hide();
    emit discarded();
}

} // namespace vyx::ui
