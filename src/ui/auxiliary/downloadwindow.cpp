/*
 * Builds a small dialog with two link buttons and a Close button. Close, Escape and both links end
 * in hide(), which keeps the object and its controls for another showing. The title bar's close
 * box arrives at closeEvent instead, which also emits discarded to tell the owner that the window
 * may be dropped.
 */
#include "ui/auxiliary/downloadwindow.h"

#include "platform/messagebox.h"
#include "ui/common/links.h"
#include "ui/common/openlink.h"
#include "ui/controls/artwork.h"
#include "ui/controls/events.h"
#include "ui/controls/line.h"

#include <QCloseEvent>

namespace vyx::ui {

using namespace downloadlayout;

DownloadWindow::DownloadWindow() : Window(nullptr, kClosableDialog) {
    setObjectName(QStringLiteral("DownloadWindow"));
    setWindowTitle(QStringLiteral("Download latest version"));
    // The designed size is the area inside the frame: the controls reach down to its edge.
    SetClientSizeTw(kClient);
    titlePicture = PictureAt(this, kTitlePicture, [](int w, int h) {
        return art::TitlePicture(QStringLiteral("Latest version"), w, h);
    });
    titlePicture->setAccessibleName(QStringLiteral("Latest version"));
    downloadText = new Label(this);
    // The design's standard 8.25-point letters: in larger ones the text overruns its label.
    QFont standard = downloadText->font();
    standard.setPointSizeF(8.25);
    downloadText->setFont(standard);
    downloadText->setWordWrap(true);
    downloadText->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    PlaceTw(downloadText, kDownloadText);
    new Line(this, kDivider);
    downloadSiteButton = PictureAt(this, kDownloadSiteButton, [](int w, int h) {
        return art::LinkButton(links::kDownloadSiteName, QStringLiteral("download site"), w, h);
    });
    downloadSiteButton->setToolTip(links::kDownloadSiteName + QStringLiteral(" - ") + links::kDownloadSite);
    homepageButton = PictureAt(this, kHomepageButton, [](int w, int h) {
        return art::LinkButton(QStringLiteral("Vyx Qorb"), QStringLiteral("homepage"), w, h);
    });
    homepageButton->setToolTip(QStringLiteral("Vyx Qorb Homepage - ") + links::kHomepageShort);
    closeButton = ButtonAt(this, QStringLiteral("Close"), kCloseButton);
    // The names are taken from the tooltips, so the tooltips must be set before this loop. A
    // button whose tooltip is empty is named Close, which suits closeButton alone; another button
    // added here needs its own tooltip first.
    for (Picture* p : {downloadSiteButton, homepageButton, closeButton}) {
        p->setFocusPolicy(Qt::StrongFocus);
        p->setAccessibleName(p->toolTip().isEmpty() ? QStringLiteral("Close") : p->toolTip());
    }
    connect(closeButton, &Picture::clicked, this, &DownloadWindow::onCloseClicked);
    OnEscape(this, [this] { onCloseClicked(); });
    connect(downloadSiteButton, &Picture::clicked, this, &DownloadWindow::onDownloadSiteClicked);
    connect(homepageButton, &Picture::clicked, this, &DownloadWindow::onHomepageClicked);
    // The label gets plain line feeds in place of kCrLf, while DownloadText() itself still returns
    // the text with kCrLf.
    QString shown = DownloadText();
    downloadText->setText(shown.replace(kCrLf, QStringLiteral("\n")));
    CenterOnScreen();
}

QString DownloadWindow::DownloadText() {
    return QStringLiteral(
               "Vyx Unit Converter is under development all the time. You can always download the latest "
               "version from ") +
           links::kDownloadSiteName + QStringLiteral(" or from our homepage.") + kCrLf + kCrLf +
           QStringLiteral("The unit database can only be updated from our homepage");
}

void DownloadWindow::onCloseClicked() {
    hide();
}
// Hiding is not closing: no close event is sent, so following a link does not emit discarded and
// the window stays available.
void DownloadWindow::onDownloadSiteClicked() {
    OpenLink(links::kDownloadSite);
    hide();
}
void DownloadWindow::onHomepageClicked() {
    OpenLink(links::kHomepage);
    hide();
}

// The window is already hidden when discarded goes out. Keep the emit last, since a directly
// connected receiver may drop the window and no member should be touched after that.
void DownloadWindow::closeEvent(QCloseEvent* event) {
    event->accept();
    hide();
    emit discarded();
}

} // namespace vyx::ui
