#include "ui/auxiliary/downloadwindow.h"

#include "platform/messagebox.h"
#include "ui/auxiliary/links.h"
#include "ui/auxiliary/openlink.h"
#include "ui/common/artwork.h"
#include "ui/windows.h"

#include <QCloseEvent>

namespace vyx::ui {

DownloadWindow::DownloadWindow()
    : Window(nullptr,
             Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("DownloadWindow"));
    setWindowTitle(QStringLiteral("Download latest version"));
    // The designed size is the area inside the frame: the controls reach down to its edge.
    SetClientSizeTw(4770, 2775);
    Image3 =
        new Picture(this, [=] { return art::TitlePicture(QStringLiteral("Latest version"), 3060, 375); });
    Image3->setAccessibleName(QStringLiteral("Latest version"));
    PlaceTw(Image3, 840, 120, 3060, 375);
    Label2 = new Label(this);
    // The design's standard 8.25-point letters: in larger ones the text overruns its label.
    QFont standard = Label2->font();
    standard.setPointSizeF(8.25);
    Label2->setFont(standard);
    Label2->setWordWrap(true);
    Label2->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    PlaceTw(Label2, 120, 600, 2655, 2055);
    new Line(this, 2880, 600, 2880, 2640);
    Image4 = new Picture(this, [=] {
        return art::LinkButton(links::kDownloadSiteName, QStringLiteral("download site"), 1650, 735);
    });
    Image4->setToolTip(links::kDownloadSiteName + QStringLiteral(" - ") + links::kDownloadSite);
    PlaceTw(Image4, 3000, 615, 1650, 735);
    Image5 = new Picture(this, [=] {
        return art::LinkButton(QStringLiteral("Vyx Qorb"), QStringLiteral("homepage"), 1650, 735);
    });
    Image5->setToolTip(QStringLiteral("Vyx Qorb Homepage - ") + links::kHomepageShort);
    PlaceTw(Image5, 3000, 1440, 1650, 735);
    Image2 = new Picture(this, [=] { return art::Button(QStringLiteral("Close"), 1065, 315); });
    PlaceTw(Image2, 3600, 2400, 1065, 315);
    for (Picture* p : {Image4, Image5, Image2}) {
        p->setFocusPolicy(Qt::StrongFocus);
        p->setAccessibleName(p->toolTip().isEmpty() ? QStringLiteral("Close") : p->toolTip());
    }
    Image2->onClick = [this] { Image2_Click(); };
    OnEscape(this, [this] { Image2_Click(); });
    Image4->onClick = [this] { Image4_Click(); };
    Image5->onClick = [this] { Image5_Click(); };
    QString shown = DownloadText();
    Label2->setText(shown.replace(kCrLf, QStringLiteral("\n")));
    CenterOnScreen();
}

QString DownloadWindow::DownloadText() {
    return QStringLiteral(
               "Vyx Unit Converter is under development all the time. You can always download the latest "
               "version from ") +
           links::kDownloadSiteName + QStringLiteral(" or from our homepage.") + kCrLf + kCrLf +
           QStringLiteral("The unit database can only be updated from our homepage");
}

void DownloadWindow::Image2_Click() {
    hide();
}
void DownloadWindow::Image4_Click() {
    OpenLink(links::kDownloadSite);
    hide();
}
void DownloadWindow::Image5_Click() {
    OpenLink(links::kHomepage);
    hide();
}

void DownloadWindow::closeEvent(QCloseEvent* event) {
    event->accept();
    hide();
    DestroyDownloadWindow();
}

} // namespace vyx::ui
