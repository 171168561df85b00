// The main window's keyboard: the Tab order through both styles and the bottom bar, the bar's
// keyboard stops with F1 and F10, and the advanced panel's unit labels as keyboard stops.

#include "ui/browse/unitlistpicker.h"
#include "ui/main/mainwindow.h"
#include "ui/main/sidemenu.h"
#include "ui/windows.h"

#include <QShortcut>
#include <QToolTip>

namespace vyx::ui {
namespace {

// The bottom bar's fields as its picture draws them, in twips from the bar's left edge; a stop
// acts as a click in the middle of its field.
const struct {
    const char* name;
    int left, width;
} kBarFields[] = {{"Exit", 0, 1065}, {"Help", 4910, 1075}, {"Menu", 5985, 1065}};
constexpr int kBarTop = 2760;
constexpr int kBarHeight = 315;

constexpr int kKeyEnter = 13;
constexpr int kKeySpace = 32;
constexpr int kKeyDelete = 46;

} // namespace

void MainWindow::BuildKeyboard() {
    // The picture buttons take the focus from Tab only, so that a click leaves it where it was.
    for (Picture* button : {&listdown(3), &listdown(4), categoryinfo})
        button->setFocusPolicy(Qt::TabFocus);

    for (int i = 0; i < 3; ++i) {
        const auto& field = kBarFields[i];
        Picture* stop =
            KeyStop(this, QString::fromLatin1(field.name), field.left, kBarTop, field.width, kBarHeight);
        const int x = field.left + field.width / 2;
        stop->onClick = [this, x] { Image1_MouseDown(Qt::LeftButton, x, kBarHeight / 2); };
        BarKey.Add(i, stop);
    }
    // Opened from the keyboard, the side menu starts on its first item.
    BarKey(2).onClick = [this] {
        Image1_MouseDown(Qt::LeftButton, kBarFields[2].left + kBarFields[2].width / 2, kBarHeight / 2);
        SideMenu& menu = GetSideMenu();
        if (menu.isVisible()) menu.ItemKey(0).setFocus(Qt::ShortcutFocusReason);
    };
    // The status line opens About on Space and Enter as on a click.
    Paneltext->setFocusPolicy(Qt::TabFocus);

    // F1 and F10, the desktop's keys for help and for a window's menu: they type nothing in a field.
    auto* help = new QShortcut(QKeySequence(Qt::Key_F1), this);
    connect(help, &QShortcut::activated, this, [this] { BarKey(1).onClick(); });
    auto* menu = new QShortcut(QKeySequence(Qt::Key_F10), this);
    connect(menu, &QShortcut::activated, this, [this] { BarKey(2).onClick(); });

    for (const auto& [i, label] : AUnit.Items()) {
        const int index = i;
        // A screen reader reads the caption as the name; the place is told apart by this.
        label->setAccessibleDescription(
            QStringLiteral("Unit converted %1, %2 row, %3 factor")
                .arg(index < 4 ? QStringLiteral("from") : QStringLiteral("to"),
                     index % 4 < 2 ? QStringLiteral("upper") : QStringLiteral("lower"),
                     index % 2 == 0 ? QStringLiteral("first") : QStringLiteral("second")));
        label->setFocusPolicy(Qt::TabFocus);
        label->onKeyDown = [this, index](int keyCode) { AUnit_KeyDown(index, keyCode); };
        label->onGotFocus = [this, index] { AUnit_GotFocus(index); };
    }

    // Reading order: the title band, the easy fields (or the panel: amount, the input fraction,
    // the result, the result fraction), then the bottom bar from left to right.
    const QList<QWidget*> order = {Combo1,       categoryinfo, From,      &Unitlist(1), &listdown(3),
                                   &Unitlist(2), &listdown(4), Result,    Text1,        &AUnit(0),
                                   &AUnit(1),    &AUnit(2),    &AUnit(3), Text2,        &AUnit(4),
                                   &AUnit(5),    &AUnit(6),    &AUnit(7), &BarKey(0),   Paneltext,
                                   &BarKey(1),   &BarKey(2)};
    for (qsizetype i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);

    // Hide comes while the focus is still inside the panel (before Qt hands it to the next control
    // in the chain); HideToParent alone serves while the window itself is hidden.
    styleWatch_ =
        WatchEvents(Picture1, {QEvent::ShowToParent, QEvent::Hide, QEvent::HideToParent}, [this](QEvent*) {
            FollowStyleWithFocus();
            return false;
        });
    FollowStyleWithFocus();
}

void MainWindow::FollowStyleWithFocus() {
    const bool advanced = !Picture1->isHidden();
    const QList<QWidget*> covered = {From, &Unitlist(1), &listdown(3), &Unitlist(2), &listdown(4), Result};
    for (QWidget* control : covered) {
        const bool button = control == &listdown(3) || control == &listdown(4);
        control->setFocusPolicy(advanced ? Qt::NoFocus : button ? Qt::TabFocus : Qt::StrongFocus);
    }
    QWidget* focus = focusWidget();
    if (advanced && covered.contains(focus))
        Text1->setFocus(Qt::OtherFocusReason);
    else if (!advanced && focus && Picture1->isAncestorOf(focus))
        From->setFocus(Qt::OtherFocusReason);
}

void MainWindow::AUnit_KeyDown(int index, int keyCode) {
    if (keyCode == kKeyEnter || keyCode == kKeySpace) {
        AUnit_MouseDown(index, Qt::LeftButton);
        // The picker takes the keyboard on its category box, or on the list where the box is
        // disabled, whatever had it at the last opening.
        UnitListPicker& picker = GetUnitListPicker();
        if (picker.isVisible())
            (picker.Combo1->isEnabled() ? static_cast<QWidget*>(picker.Combo1) : picker.List1)->setFocus();
    } else if (keyCode == kKeyDelete) {
        AUnit_MouseDown(index, Qt::RightButton);
    }
}

void MainWindow::AUnit_GotFocus(int index) {
    AUnit_MouseMove(index);
    const Label& label = AUnit(index);
    QToolTip::showText(label.mapToGlobal(QPoint(0, label.height())), label.toolTip(), &AUnit(index));
}

} // namespace vyx::ui
