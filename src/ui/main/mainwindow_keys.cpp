// The main window's keyboard: the Tab order through both styles and the bottom bar, F1 and F10,
// and the focus that follows the style.

#include "ui/controls/events.h"
#include "ui/main/mainwindow.h"

#include <QShortcut>

namespace vyx::ui {

void MainWindow::BuildKeyboard() {
    // The picture buttons take the focus from Tab only, so that a click leaves it where it was.
    for (Picture* button : {&treeButtons(3), &treeButtons(4), categoryInfoButton})
        button->setFocusPolicy(Qt::TabFocus);

    // F1 and F10, the desktop's keys for help and for a window's menu: they type nothing in a field.
    auto* help = new QShortcut(QKeySequence(Qt::Key_F1), this);
    connect(help, &QShortcut::activated, bottomBar, [this] { bottomBar->ClickField(1); });
    auto* menu = new QShortcut(QKeySequence(Qt::Key_F10), this);
    connect(menu, &QShortcut::activated, bottomBar, [this] { bottomBar->ClickField(2); });

    // Reading order: the title band, the easy fields (or the panel), then the bottom bar from left
    // to right.
    QList<QWidget*> order = {categoryBox,     categoryInfoButton, amountField,     &unitFields(1),
                             &treeButtons(3), &unitFields(2),     &treeButtons(4), resultField};
    order += advancedPanel->ReadingOrder();
    order +=
        {&bottomBar->keyStops(0), bottomBar->statusLine, &bottomBar->keyStops(1), &bottomBar->keyStops(2)};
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

void MainWindow::FollowStyleWithFocus() {
    const bool advanced = IsAdvanced();
    const QList<QWidget*> covered = {amountField,    &unitFields(1),  &treeButtons(3),
                                     &unitFields(2), &treeButtons(4), resultField};
    for (QWidget* control : covered) {
        const bool button = control == &treeButtons(3) || control == &treeButtons(4);
        control->setFocusPolicy(advanced ? Qt::NoFocus : button ? Qt::TabFocus : Qt::StrongFocus);
    }
    // The panel covers the easy style's controls: hidden, they are not announced as showing.
    for (QWidget* control : covered + QList<QWidget*>{amountCaption, fromUnitCaption, equalsCaption,
                                                      resultCaption, toUnitCaption})
        control->setVisible(!advanced);
    QWidget* focus = focusWidget();
    if (advanced && covered.contains(focus))
        advancedPanel->amountField->setFocus(Qt::OtherFocusReason);
    else if (!advanced && focus && advancedPanel->isAncestorOf(focus))
        amountField->setFocus(Qt::OtherFocusReason);
}

} // namespace vyx::ui
