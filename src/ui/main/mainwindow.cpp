/*
 * Builds the main window from a table of places in twips, connects its controls and passes their
 * requests on as signals for other windows. The title band and easy fields come first, then the
 * bottom bar and the advanced panel, and only then the handlers, which need all of them. Requests
 * from the bar and the panel gain screen positions here before they go out. Hints and warnings end
 * in the bottom bar's status line.
 */
#include "ui/main/mainwindow.h"

#include "database/database.h"
#include "database/information.h"
#include "settings/settings.h"
#include "state/state.h"
#include "ui/controls/artwork.h"
#include "ui/controls/tag.h"
#include "ui/main/mainwindow_layout.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QMouseEvent>

namespace vyx::ui {
namespace {

using namespace mainlayout;

const QString kFromTip = QStringLiteral("Type the amount of the unit you want to convert from");
const QString kUnit1Tip = QStringLiteral("Type or choose the unit you want to convert from");
const QString kUnit2Tip = QStringLiteral("Type or choose the unit you want to convert to");
const QString kResultTip =
    QStringLiteral("The result will be displayed here when you have made a conversion");

// Returns the control, so that creating, naming and placing it nest in one expression. Readers get
// the tip as the name, or the bare object name without one, so a control without a tip needs its
// accessible name set afterwards.
template <class W> W* Named(W* w, const QString& name, const QString& tip = QString()) {
    w->setObjectName(name);
    if (!tip.isEmpty()) w->setToolTip(tip);
    w->setAccessibleName(tip.isEmpty() ? name : tip);
    return w;
}

template <class W> W* Placed(W* w, const TwPlace& place) {
    PlaceTw(w, place);
    return w;
}

// The drawing function keeps its own copy of the text and does not depend on the caller's string.
Picture* PictureLabelAt(QWidget* parent, const QString& name, const QString& text, const TwPlace& place) {
    auto* picture =
        Named(PictureAt(parent, place,
                        [text](int width, int height) { return art::PictureLabel(text, width, height); }),
              name);
    // Replaces the object name that Named wrote, so readers hear "Input:" and not "amountCaption".
    picture->setAccessibleName(text);
    picture->SetAccessibleRole(QAccessible::StaticText);
    return picture;
}

} // namespace

// A fixed frame with the close box alone; an ordinary window rather than a dialog, so that the
// program's only working window keeps its task-bar entry.
MainWindow::MainWindow()
    : Window(nullptr,
             Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("MainWindow"));
    SetClientSizeTw(kClient);
    // Without tracking, Qt reports moves only while a button is held, and mouseMoveEvent could not
    // replace an old hint.
    setMouseTracking(true);
    BuildTitleBand();
    BuildEasyFields();
    titleBand->setBuddy(categoryBox); // the band's "Category:" is the box's caption
    bottomBar = new BottomBar(this);
    // Created after the easy fields because Qt stacks later children on top, and the panel has to
    // cover them.
    advancedPanel = new AdvancedPanel(this);
    ConnectHandlers();
    BuildKeyboard();
    CenterOnScreen();

    // Button 4 was built without artwork and takes that of button 3.
    treeButtons(4).SharePicture(treeButtons(3));
    // Relative file names now resolve against the program's folder; with no folder known the
    // current one stays.
    if (!State().settings.appFolder.isEmpty()) QDir::setCurrent(State().settings.appFolder);
}

// Deleting the watcher also takes it off any parent it has, so Qt does not delete it a second
// time.
MainWindow::~MainWindow() {
    // The window's own destruction hides the panel once more, when this part of it is gone.
    delete styleWatch_;
}

void MainWindow::BuildTitleBand() {
    titleBand = Named(
        PictureAt(this, kTitleBand, [](int w, int h) { return art::TitleBand(w, h, kCategoryCaptionEnd); }),
        QStringLiteral("titleBand"), QString());
    titleBand->setAccessibleName(QStringLiteral("Category:"));
    categoryBox = Placed(Named(new ComboBox(this), QStringLiteral("categoryBox"),
                               QStringLiteral("Click to choose a category.")),
                         kCategoryBox);
    categoryInfoButton =
        Named(PictureAt(this, kCategoryInfoButton, art::InfoButton), QStringLiteral("categoryInfoButton"),
              QStringLiteral("Click for a short description of the category"));
    categoryInfoButton->setAccessibleName(QStringLiteral("Describe the category"));
}

void MainWindow::BuildEasyFields() {
    amountCaption =
        PictureLabelAt(this, QStringLiteral("amountCaption"), QStringLiteral("Input:"), kAmountCaption);
    fromUnitCaption = PictureLabelAt(this, QStringLiteral("fromUnitCaption"), QStringLiteral("Input unit:"),
                                     kFromUnitCaption);
    amountField = Placed(Named(new TextBox(this), QStringLiteral("amountField"), kFromTip), kAmountField);
    // The keys 1 and 2 are also the indexes into fieldUnits_, where 1 is the unit converted from.
    unitFields.Add(
        1, Placed(Named(new TextBox(this), QStringLiteral("unitFields(1)"), kUnit1Tip), kFromUnitField));
    auto* down3 = Named(PictureAt(this, kFromTreeButton, art::DownArrow), QStringLiteral("treeButtons(3)"));
    down3->setAccessibleName(QStringLiteral("Choose the unit to convert from"));
    // Buttons 3 and 4 serve fields 1 and 2; the click handler finds the field as index minus 2.
    treeButtons.Add(3, down3);
    equalsCaption = PictureLabelAt(this, QStringLiteral("equalsCaption"),
                                   QStringLiteral("... is equal to ..."), kEqualsCaption);
    resultCaption =
        PictureLabelAt(this, QStringLiteral("resultCaption"), QStringLiteral("Output:"), kResultCaption);
    toUnitCaption =
        PictureLabelAt(this, QStringLiteral("toUnitCaption"), QStringLiteral("Output unit:"), kToUnitCaption);
    resultField = Placed(Named(new TextBox(this), QStringLiteral("resultField"), kResultTip), kResultField);
    // Read-only stops typing but not setText, through which conversions write the result.
    resultField->setReadOnly(true);
    resultField->setAlignment(Qt::AlignCenter);
    resultField->setText(QStringLiteral("0"));
    unitFields.Add(
        2, Placed(Named(new TextBox(this), QStringLiteral("unitFields(2)"), kUnit2Tip), kToUnitField));
    auto* down4 = Placed(Named(new Picture(this), QStringLiteral("treeButtons(4)")), kToTreeButton);
    down4->setAccessibleName(QStringLiteral("Choose the unit to convert to"));
    treeButtons.Add(4, down4);
    // Each caption names its field to screen readers.
    amountCaption->setBuddy(amountField);
    fromUnitCaption->setBuddy(&unitFields(1));
    resultCaption->setBuddy(resultField);
    toUnitCaption->setBuddy(&unitFields(2));
}

void MainWindow::ConnectHandlers() {
    // The box also reports a choice of the entry it already shows: that is no new category.
    connect(categoryBox, &ComboBox::chosen, this, [this, shown = -1]() mutable {
        // The last entry handled lives in the lambda and starts at -1. Choosing entry 2 twice runs
        // the handler once; a second run would wipe the amount and both units.
        if (categoryBox->currentIndex() == shown) return;
        shown = categoryBox->currentIndex();
        onCategoryChosen();
    });
    connect(categoryInfoButton, &Picture::clicked, this, &MainWindow::onCategoryInfoClicked);
    connect(categoryInfoButton, &Picture::hovered, this,
            [this] { SetStatus(categoryInfoButton->toolTip()); });
    // The filter gets the key by reference: the handler may swap it, as a point for the decimal
    // separator, or set it to 0 to drop it.
    amountField->SetKeyFilter([this](int& k) { onAmountKeyPressed(k); });
    connect(amountField, &TextBox::keyReleased, this, &MainWindow::onAmountKeyReleased);
    resultField->SetKeyFilter([this](int& k) { onResultKeyPressed(k); });
    for (int i : {1, 2}) {
        TextBox* box = &unitFields(i);
        box->SetKeyFilter([this, i](int& k) { onUnitFieldKeyPressed(i, k); });
        connect(box, &TextBox::keyReleased, this, [this, i](int k) { onUnitFieldKeyReleased(i, k); });
        // Text set by the program counts as a change too, and picks rely on it: onUnitPicked marks
        // the field, then writes the name, and this change converts. A change without the mark
        // only forgets the resolved unit.
        connect(box, &TextBox::textChanged, this, [this, i] { onUnitFieldChanged(i); });
        connect(box, &TextBox::focused, box, &TextBox::SelectAllText);
        connect(box, &TextBox::hovered, this, [this, box] { SetStatus(box->toolTip()); });
    }
    for (int i : {3, 4})
        connect(&treeButtons(i), &Picture::clicked, this, [this, i] { onTreeButtonClicked(i); });
    connect(bottomBar, &BottomBar::menuWanted, this, &MainWindow::onMenuWanted);
    connect(bottomBar, &BottomBar::aboutWanted, this, &MainWindow::aboutWanted);
    connect(advancedPanel, &AdvancedPanel::listPickerWanted, this, &MainWindow::onListPickerWanted);
}

void MainWindow::SetStatus(const QString& text) {
    bottomBar->SetStatus(text);
}

void MainWindow::Tell(const QString& text) {
    bottomBar->Tell(text);
}

void MainWindow::SwitchStyle(int index) {
    // Every index but 1 counts as the easy style.
    const bool advanced = index == 1;
    if (advanced == IsAdvanced()) return;
    // The panel's visibility is the only record of the style, so it changes before the signal and
    // receivers already get the new answer from IsAdvanced.
    advancedPanel->setVisible(advanced);
    categoryBox->setEnabled(!advanced);
    emit styleSwitched(index);
}

// The side menu opens above the bottom bar, its bottom right corner in from the window's.
void MainWindow::onMenuWanted(bool fromKeyboard) {
    using mainlayout::kSideMenuCorner, mainlayout::kSideMenuMargin;
    // The corner is measured within the window, so the window's screen position is added. The
    // bar's height is in pixels and goes through Tw first. With the window's top at 1000, the
    // corner at 6000, a bar of 500 and a margin of 100, the menu's bottom lies at 6400.
    emit sideMenuWanted(LeftTw() + kSideMenuCorner.x - kSideMenuMargin,
                        TopTw() + kSideMenuCorner.y - Tw(bottomBar->height()) - kSideMenuMargin,
                        fromKeyboard);
}

// The list picker opens below the label of the place it fills.
void MainWindow::onListPickerWanted(int place, int category, bool categoryFree, bool fromKeyboard) {
    // The label's position is in pixels and the window's in twips, so it is converted before the
    // two are added.
    const Label& label = advancedPanel->unitLabels(place);
    emit listPickerWanted(place, category, categoryFree, LeftTw() + Tw(label.x()),
                          TopTw() + Tw(label.y()) + mainlayout::kListPickerBelowLabel, fromKeyboard);
}

void MainWindow::onCategoryInfoClicked() {
    // With no category chosen the box's index is -1 and goes to the lookup as it is, so the lookup
    // runs as a guarded step. The signal goes out only after both the category and its text were
    // obtained.
    ClearPendingError();
    TryStep([this] {
        const CategoryRecord& category = CategoryAt(categoryBox->currentIndex());
        emit topicWanted(category.Name, CategoryInformation(category));
    });
}

void MainWindow::closeEvent(QCloseEvent* event) {
    // Closing the main window ends the program at once, without a question.
    event->accept();
    // Accepting the event closes just this window; Qt would otherwise run on while another one is
    // open.
    QApplication::quit();
}

void MainWindow::mouseMoveEvent(QMouseEvent*) {
    // Reached when the mouse moves over the window's own surface, where it replaces the hint of
    // the control just left.
    SetStatus(QStringLiteral("Vyx Unit Converter ") + State().settings.programVersion);
}

} // namespace vyx::ui
