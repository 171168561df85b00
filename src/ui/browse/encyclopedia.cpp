#include "ui/browse/encyclopedia.h"

#include "database/information.h"
#include "platform/errors.h"
#include "ui/common/artwork.h"
#include "ui/main/mainwindow.h"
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
    Image1 = new Picture(this, [=] { return art::Books(1020, 900); });
    Image1->setToolTip(QStringLiteral("Books"));
    Image1->setAccessibleName(Image1->toolTip());
    PlaceTw(Image1, 120, 120, 1020, 900);
    Image3 = new Picture(this, [=] { return art::TitlePicture(QStringLiteral("Encyclopedia"), 2910, 465); });
    Image3->setAccessibleName(QStringLiteral("Encyclopedia"));
    PlaceTw(Image3, 1680, 240, 2910, 465);
    Label1 = new Label(this, QStringLiteral(" - - - - - Vyx Unit Converter 4.0 - - - - -"));
    Label1->setAlignment(Qt::AlignCenter);
    PlaceTw(Label1, 1200, 720, 3855, 255);
    Image2 = new Picture(this, [=] { return art::Button(QStringLiteral("Close"), 1065, 315); });
    Image2->setAccessibleName(QStringLiteral("Close"));
    Image2->setFocusPolicy(Qt::StrongFocus);
    PlaceTw(Image2, 4200, 960, 1065, 315);
    Titel = new Label(this, QStringLiteral("Label4"));
    // It ends four pixels short of the Close button, which would otherwise cover the end of a
    // long topic; a topic longer than that is shortened, whole in its tool tip.
    PlaceTw(Titel, 600, 1080, 4200 - 60 - 600, 255);
    Titel->SetElideMode(Qt::ElideRight);
    new Line(this, 120, 1365, 5280, 1365);
    Beskrivning = new MultiLineText(this);
    Beskrivning->setAccessibleName(QStringLiteral("Description"));
    Beskrivning->SetText(QStringLiteral("Text1"));
    PlaceTw(Beskrivning, 120, 1440, 5175, 1935);
    Image2->onClick = [this] { Image2_Click(); };
    OnEscape(this, [this] { Image2_Click(); });
    CenterOnScreen();
}

void Encyclopedia::Image2_Click() {
    hide();
}

void Encyclopedia::ShowTopic(const QString& name, const QString& text) {
    Titel->setText(QStringLiteral("Topic: ") + name);
    Titel->setToolTip(Titel->text());
    Beskrivning->SetText(text);
    show();
    raise();
    activateWindow();
}

void ShowUnitInformation(const QString& nodeText) {
    ClearPendingError();
    int found = -1;
    TryStep([&] {
        const CategoryRecord& category = CategoryAt(GetMainWindow().Combo1->ListIndex());
        for (int i = category.FirstUnit; i <= category.LastUnit; ++i)
            if (UnitAt(i).Name == nodeText) found = i;
    });
    if (IsGroupNodeText(nodeText) || found < 0) return;
    const UnitRecord& unit = Units[static_cast<size_t>(found)];
    GetEncyclopedia().ShowTopic(unit.Name, UnitInformation(unit));
}

void Encyclopedia::closeEvent(QCloseEvent* event) {
    event->accept();
    hide();
    DestroyEncyclopedia();
}

} // namespace vyx::ui
