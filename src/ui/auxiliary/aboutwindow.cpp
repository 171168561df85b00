#include "ui/auxiliary/aboutwindow.h"

#include "platform/messagebox.h"
#include "ui/auxiliary/links.h"
#include "ui/common/artwork.h"
#include "ui/main/mainwindow.h"
#include "ui/windows.h"

namespace vyx::ui {

AboutWindow::AboutWindow() : Window(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setObjectName(QStringLiteral("AboutWindow"));
    setWindowTitle(QStringLiteral("About Vyx Unit Converter 4 "));
    // The designed size is the area inside the frame: the controls reach down to its edge.
    SetClientSizeTw(6000, 3195);
    Image1 = new Picture(this, [=] { return art::Banner(6000, 1185); });
    Image1->setAccessibleName(QStringLiteral("Vyx Unit Converter 4"));
    PlaceTw(Image1, 0, 0, 6000, 1185);
    Label1 = new Label(this);
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setWordWrap(true);
    PlaceTw(Label1, 120, 1200, 5775, 1455);
    Image4 = new Picture(this, [=] { return art::Button(QStringLiteral("OK"), 1065, 315); });
    Image4->setAccessibleName(QStringLiteral("OK"));
    Image4->setFocusPolicy(Qt::StrongFocus);
    PlaceTw(Image4, 2500, 2880, 1065, 315);
    Image4->onClick = [this] { Image4_Click(); };
    OnEscape(this, [this] { Image4_Click(); });
    QString shown = Credits();
    Label1->setText(shown.replace(kCrLf, QStringLiteral("\n")));
    Label1->setAccessibleName(Credits());
    CenterOnScreen();
}

QString AboutWindow::Credits() {
    return QStringLiteral("Credits:") + kCrLf +
           QStringLiteral("Lead programmer, design and everything else: ") + links::kAuthor + kCrLf +
           QStringLiteral("Beta tester: ") + links::kTesters + kCrLf + kCrLf + links::kMaker +
           QStringLiteral(", ") + links::kYears;
}

void AboutWindow::ShowOverMain() {
    MainWindow& main = GetMainWindow();
    if (parentWidget() != &main) setParent(&main, windowFlags());
    show();
    raise();
    activateWindow();
}

void AboutWindow::Image4_Click() {
    MainWindow& main = GetMainWindow();
    main.show();
    main.raise();
    main.activateWindow();
    hide();
}

} // namespace vyx::ui
