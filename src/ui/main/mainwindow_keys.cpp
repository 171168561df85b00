// The main window's keyboard: the Tab order through both styles and the bottom bar, the bar's
// keyboard stops with F1 and F10, and the advanced panel's unit labels as keyboard stops.

#include "ui/browse/unitlistpicker.h"
#include "ui/controls/events.h"
#include "ui/main/mainwindow.h"
#include "ui/main/mainwindow_layout.h"
#include "ui/main/sidemenu.h"
#include "ui/windows.h"

#include <QShortcut>
#include <QToolTip>

namespace vyx::ui {
namespace {

using mainlayout::kBarKeyFields;
using mainlayout::kBottomBar;

constexpr int kKeyEnter = 13;
constexpr int kKeySpace = 32;
constexpr int kKeyDelete = 46;

} // namespace

void MainWindow::BuildKeyboard() {
    // The picture buttons take the focus from Tab only, so that a click leaves it where it was.
    for (Picture* button : {&treeButtons(3), &treeButtons(4), categoryInfoButton})
        button->setFocusPolicy(Qt::TabFocus);

    for (int i = 0; i < static_cast<int>(kBarKeyFields.size()); ++i) {
        const Zone& field = kBarKeyFields[static_cast<size_t>(i)];
        Picture* stop = KeyStop(this, QString::fromLatin1(field.name), ColumnIn(kBottomBar, field));
        connect(stop, &Picture::clicked, this, [this, i] { onBarKeyClicked(i); });
        barKeys.Add(i, stop);
    }
    // The status line opens About on Space and Enter as on a click.
    statusLine->setFocusPolicy(Qt::TabFocus);

    // F1 and F10, the desktop's keys for help and for a window's menu: they type nothing in a field.
    auto* help = new QShortcut(QKeySequence(Qt::Key_F1), this);
    connect(help, &QShortcut::activated, this, [this] { onBarKeyClicked(1); });
    auto* menu = new QShortcut(QKeySequence(Qt::Key_F10), this);
    connect(menu, &QShortcut::activated, this, [this] { onBarKeyClicked(2); });

    for (const auto& [i, label] : unitLabels.Items()) {
        const int index = i;
        // A screen reader reads the caption as the name; the place is told apart by this.
        label->setAccessibleDescription(
            QStringLiteral("Unit converted %1, %2 row, %3 factor")
                .arg(index < 4 ? QStringLiteral("from") : QStringLiteral("to"),
                     index % 4 < 2 ? QStringLiteral("upper") : QStringLiteral("lower"),
                     index % 2 == 0 ? QStringLiteral("first") : QStringLiteral("second")));
        label->setFocusPolicy(Qt::TabFocus);
        connect(label, &Label::keyPressed, this,
                [this, index](int keyCode) { onUnitLabelKeyPressed(index, keyCode); });
        connect(label, &Label::focused, this, [this, index] { onUnitLabelFocused(index); });
    }

    // Reading order: the title band, the easy fields (or the panel: amount, the input fraction,
    // the result, the result fraction), then the bottom bar from left to right.
    const QList<QWidget*> order = {
        categoryBox,     categoryInfoButton, amountField,    &unitFields(1), &treeButtons(3), &unitFields(2),
        &treeButtons(4), resultField,        advancedAmount, &unitLabels(0), &unitLabels(1),  &unitLabels(2),
        &unitLabels(3),  advancedResult,     &unitLabels(4), &unitLabels(5), &unitLabels(6),  &unitLabels(7),
        &barKeys(0),     statusLine,         &barKeys(1),    &barKeys(2)};
    for (qsizetype i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);

    // Hide comes while the focus is still inside the panel (before Qt hands it to the next control
    // in the chain); HideToParent alone serves while the window itself is hidden.
    styleWatch_ = WatchEvents(advancedPanel, {QEvent::ShowToParent, QEvent::Hide, QEvent::HideToParent},
                              [this](QEvent*) {
                                  FollowStyleWithFocus();
                                  return false;
                              });
    FollowStyleWithFocus();
}

// A stop acts as a click in the middle of its field. Opened from the keyboard, the side menu
// starts on its first item.
void MainWindow::onBarKeyClicked(int index) {
    onBottomBarPressed(Qt::LeftButton, kBarKeyFields[static_cast<size_t>(index)].Middle(),
                       kBottomBar.height / 2);
    if (index != 2) return;
    SideMenu& menu = GetSideMenu();
    if (menu.isVisible()) menu.FocusFirstItem();
}

void MainWindow::FollowStyleWithFocus() {
    const bool advanced = !advancedPanel->isHidden();
    const QList<QWidget*> covered = {amountField,    &unitFields(1),  &treeButtons(3),
                                     &unitFields(2), &treeButtons(4), resultField};
    for (QWidget* control : covered) {
        const bool button = control == &treeButtons(3) || control == &treeButtons(4);
        control->setFocusPolicy(advanced ? Qt::NoFocus : button ? Qt::TabFocus : Qt::StrongFocus);
    }
    QWidget* focus = focusWidget();
    if (advanced && covered.contains(focus))
        advancedAmount->setFocus(Qt::OtherFocusReason);
    else if (!advanced && focus && advancedPanel->isAncestorOf(focus))
        amountField->setFocus(Qt::OtherFocusReason);
}

void MainWindow::onUnitLabelKeyPressed(int index, int keyCode) {
    if (keyCode == kKeyEnter || keyCode == kKeySpace) {
        onUnitLabelPressed(index, Qt::LeftButton);
        // The picker takes the keyboard on its category box, or on the list where the box is
        // disabled, whatever had it at the last opening.
        UnitListPicker& picker = GetUnitListPicker();
        if (picker.isVisible()) picker.TakeKeyboard();
    } else if (keyCode == kKeyDelete) {
        onUnitLabelPressed(index, Qt::RightButton);
    }
}

void MainWindow::onUnitLabelFocused(int index) {
    onUnitLabelHovered(index);
    const Label& label = unitLabels(index);
    QToolTip::showText(label.mapToGlobal(QPoint(0, label.height())), label.toolTip(), &unitLabels(index));
}

} // namespace vyx::ui
