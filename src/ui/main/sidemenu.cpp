#include "ui/main/sidemenu.h"

#include "platform/messagebox.h"
#include "ui/common/links.h"
#include "ui/common/openlink.h"
#include "ui/controls/artwork.h"
#include "ui/controls/borderabove.h"
#include "ui/controls/events.h"
#include "ui/main/sidemenu_layout.h"

#include <QKeyEvent>

namespace vyx::ui {

using namespace sidemenulayout;

// The main window is kept as a reference and used when Escape is pressed, so it must outlive this
// menu.
SideMenu::SideMenu(QWidget& mainWindow)
    : Window(nullptr, Qt::Tool | Qt::FramelessWindowHint), mainWindow_(mainWindow) {
    setObjectName(QStringLiteral("SideMenu"));
    setAccessibleName(QStringLiteral("Menu"));
    SetAccessibleRole(QAccessible::PopupMenu);
    SetClientSizeTw(kClient);
    menuPicture =
        new Picture(this, [] { return art::SideMenu(kPicture.width, kPicture.height, kItems, kRules); });
    menuPicture->setObjectName(QStringLiteral("menuPicture"));
    menuPicture->setAccessibleName(QStringLiteral("Calculator, Style, Internet, Options, About"));
    PlaceTw(menuPicture, kPicture);

    styleMenu = new QMenu(QStringLiteral("Style"), this);
    for (int i : {0, 1}) {
        QAction* item =
            styleMenu->addAction(i == 0 ? QStringLiteral("Easy style") : QStringLiteral("Advanced style"));
        item->setCheckable(true);
        item->setChecked(i == 0);
        styleItems.Add(i, item);
        // A menu item has no toggle of its own: the style switch sets the check marks.
        connect(item, &QAction::triggered, this, [this, i, item](bool checked) {
            // Qt has already flipped the mark when triggered arrives, so this flips it back.
            // Choosing the checked Easy style gives checked = false and sets it to true again, so
            // it cannot end up unchecked. setChecked does not emit triggered, so this does not
            // call itself.
            item->setChecked(!checked);
            onStyleChosen(i);
        });
    }
    internetMenu = new QMenu(QStringLiteral("Internet"), this);
    homepageItem = internetMenu->addAction(QStringLiteral("Homepage"));
    feedbackItem = internetMenu->addAction(QStringLiteral("Feedback"));
    mailUsItem = internetMenu->addAction(QStringLiteral("Mail us"));
    downloadItem = internetMenu->addAction(QStringLiteral("Download latest version..."));
    connect(homepageItem, &QAction::triggered, this, [this] { onHomepageChosen(); });
    connect(feedbackItem, &QAction::triggered, this, [this] { onFeedbackChosen(); });
    connect(mailUsItem, &QAction::triggered, this, [this] { onMailUsChosen(); });
    connect(downloadItem, &QAction::triggered, this, [this] { onDownloadChosen(); });

    popupMenu = [this](QMenu* menu, int xTw, int yTw) { menu->exec(mapToGlobal(QPoint(Px(xTw), Px(yTw)))); };
    connect(menuPicture, &Picture::pressed, this,
            [this](Qt::MouseButton button, int xTw, int yTw) { onPicturePressed(button, xTw, yTw); });
    connect(this, &Window::deactivated, this, &SideMenu::onDeactivated);
    // Comes after the picture is made, because Qt stacks later children above earlier ones and the
    // stops must lie over it.
    BuildItemKeys();
    new BorderAbove(this);
}

void SideMenu::BuildItemKeys() {
    // A stop acts as a click in the middle of its item. The stops take no focus from a click or an
    // opening by the mouse, so the menu shows a focus frame only once the keyboard is used.
    for (int i = 0; i < static_cast<int>(kItems.size()); ++i) {
        const Zone& item = kItems[static_cast<size_t>(i)].zone;
        // NoFocus also takes the stops out of Qt's own Tab order, which is why StepItems handles
        // Tab itself; setFocus still works on them.
        Picture* stop = KeyStop(this, QString::fromLatin1(item.name), RowIn(kPicture, item), Qt::NoFocus,
                                QAccessible::MenuItem);
        stop->SetOpensMenu(i == kStyle || i == kInternet);
        const int y = item.Middle();
        connect(stop, &Picture::clicked, this,
                [this, y] { onPicturePressed(Qt::LeftButton, kPicture.width / 2, y, true); });
        itemKeys.Add(i, stop);
        WatchEvents(stop, {QEvent::KeyPress}, [this](QEvent* event) { return StepItems(event); });
    }
    // While no stop has the focus, key presses go to the window itself, so it needs the same watch
    // for the first Up, Down or Tab.
    WatchEvents(this, {QEvent::KeyPress}, [this](QEvent* event) { return StepItems(event); });
    // Each showing starts without an item under the keyboard; F10 then gives it the first one.
    WatchEvents(this, {QEvent::Show}, [this](QEvent*) {
        if (QWidget* focus = focusWidget()) focus->clearFocus();
        return false;
    });
    OnEscape(this, [this] {
        hide();
        mainWindow_.activateWindow();
    });
}

bool SideMenu::StepItems(const QEvent* event) {
    const int key = static_cast<const QKeyEvent*>(event)->key();
    const bool down = key == Qt::Key_Down || key == Qt::Key_Tab;
    // Shift+Tab arrives from Qt as Key_Backtab. Other keys are left alone, so that Space, Enter
    // and Escape keep their own handling.
    if (!down && key != Qt::Key_Up && key != Qt::Key_Backtab) return false;
    const int count = static_cast<int>(itemKeys.Items().size());
    int current = -1;
    for (const auto& [i, stop] : itemKeys.Items())
        if (stop->hasFocus()) current = i;
    // Wraps at both ends. With five items, down from 4 gives (4 + 1) % 5 = 0 and up from 0 gives
    // (0 + 4) % 5 = 4; adding count - 1 avoids a negative remainder. With no current item, down
    // starts at the first and up at the last.
    const int next = current < 0 ? (down ? 0 : count - 1) : (current + (down ? 1 : count - 1)) % count;
    itemKeys(next).setFocus(Qt::TabFocusReason);
    return true;
}

void SideMenu::PopUp(QMenu* menu, TwPoint at, bool fromKeyboard) {
    // A menu opened from the keyboard starts on its first item, which screen readers then say; the
    // item is chosen once the menu shows, as showing it clears the choice.
    if (fromKeyboard)
        QMetaObject::invokeMethod(
            menu,
            [menu] {
                // The popup may have closed before this queued call runs, and an item already
                // chosen by then is kept.
                if (menu->isVisible() && !menu->activeAction() && !menu->actions().isEmpty())
                    menu->setActiveAction(menu->actions().first());
            },
            Qt::QueuedConnection);
    // The default popupMenu blocks in exec until the popup closes, so the call above must be
    // queued beforehand; it then runs inside exec's event loop.
    popupMenu(menu, at.x, at.y);
}

// The button and the horizontal position are ignored. The two popup branches do not hide the
// window; the handler of the chosen entry decides that.
void SideMenu::onPicturePressed(Qt::MouseButton, int, int yTw, bool fromKeyboard) {
    const auto in = [yTw](Item item) { return kItems[item].zone.Contains(yTw); };
    if (in(kCalculator)) {
        if (!StartCalculator()) emit statusToTell(QStringLiteral("No calculator program could be started."));
        hide();
    } else if (in(kStyle)) {
        PopUp(styleMenu, kStylePopup, fromKeyboard);
    } else if (in(kInternet)) {
        PopUp(internetMenu, kInternetPopup, fromKeyboard);
    } else if (in(kOptions)) {
        emit optionsWanted();
        hide();
    } else if (yTw >= kItems[kAbout].zone.from) { // the last item reaches down to the edge
        emit aboutWanted();
        hide();
    }
}

// Only 0 and 1 are valid. This emits no styleChosen, so the owner can call it while answering that
// signal without starting a loop.
void SideMenu::CheckStyle(int index) {
    styleItems(index).setChecked(true);
    styleItems(index == 1 ? 0 : 1).setChecked(false);
}

bool SideMenu::StartCalculator() {
    for (const QString& program : kCalculators)
        if (Desktop().StartProgram(program)) return true;
    return false;
}

void SideMenu::onStyleChosen(int index) {
    // Unlike the Internet entries, a style choice does not hide the menu here.
    emit styleChosen(index);
}
void SideMenu::onHomepageChosen() {
    OpenLink(links::kHomepageShort);
    hide();
}
void SideMenu::onFeedbackChosen() {
    OpenLink(links::kSupportPage);
    hide();
}
void SideMenu::onMailUsChosen() {
    OpenLink(QStringLiteral("mailto:") + links::kMailAddress);
    hide();
}
void SideMenu::onDownloadChosen() {
    emit downloadWanted();
    hide();
}

void SideMenu::onDeactivated() {
    // Also runs when a choice has already hidden the menu; hiding it twice does no harm.
    hide();
}

} // namespace vyx::ui
