#include "ui/main/mainwindow.h"

#include "settings/settings.h"
#include "state/state.h"
#include "ui/controls/artwork.h"
#include "ui/controls/tag.h"
#include "ui/main/mainwindow_layout.h"
#include "ui/main/sidemenu.h"
#include "ui/windows.h"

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

Picture* PictureLabelAt(QWidget* parent, const QString& name, const QString& text, const TwPlace& place) {
    auto* picture =
        Named(PictureAt(parent, place,
                        [text](int width, int height) { return art::PictureLabel(text, width, height); }),
              name);
    picture->setAccessibleName(text);
    return picture;
}

Label* NewLabel(QWidget* parent, const QString& name, const QString& caption) {
    auto* label = Named(new Label(parent, caption), name);
    // No fixed name: a label's caption is its name, also after the program changes it.
    label->setAccessibleName(QString());
    label->setAlignment(Qt::AlignCenter);
    return label;
}

Label* LabelAt(QWidget* parent, const QString& name, const QString& caption, const TwPlace& place) {
    Label* label = NewLabel(parent, name, caption);
    PlaceTw(label, place);
    return label;
}

// A label sized to its caption.
Label* LabelAt(QWidget* parent, const QString& name, const QString& caption, int left, int top) {
    Label* label = NewLabel(parent, name, caption);
    label->move(Px(left), Px(top));
    label->SetAutoSize(true);
    return label;
}

} // namespace

// A fixed frame with the close box alone; an ordinary window rather than a dialog, so that the
// program's only working window keeps its task-bar entry.
MainWindow::MainWindow()
    : Window(nullptr,
             Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("MainWindow"));
    SetClientSizeTw(kClient);
    setMouseTracking(true);
    BuildTitleBand();
    BuildEasyFields();
    BuildBottomBar();
    BuildPanel();
    ConnectHandlers();
    BuildKeyboard();
    CenterOnScreen();

    // Creation handling.
    treeButtons(4).SharePicture(treeButtons(3));
    reportTimer->SetInterval(4000);
    SetTag(reportTimer, QString());
    reportTimer->SetEnabled(true);
    if (!State().settings.appFolder.isEmpty()) QDir::setCurrent(State().settings.appFolder);
}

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
}

void MainWindow::BuildEasyFields() {
    amountCaption =
        PictureLabelAt(this, QStringLiteral("amountCaption"), QStringLiteral("Input:"), kAmountCaption);
    fromUnitCaption = PictureLabelAt(this, QStringLiteral("fromUnitCaption"), QStringLiteral("Input unit:"),
                                     kFromUnitCaption);
    amountField = Placed(Named(new TextBox(this), QStringLiteral("amountField"), kFromTip), kAmountField);
    unitFields.Add(
        1, Placed(Named(new TextBox(this), QStringLiteral("unitFields(1)"), kUnit1Tip), kFromUnitField));
    auto* down3 = Named(PictureAt(this, kFromTreeButton, art::DownArrow), QStringLiteral("treeButtons(3)"));
    down3->setAccessibleName(QStringLiteral("Choose the unit to convert from"));
    treeButtons.Add(3, down3);
    equalsCaption = PictureLabelAt(this, QStringLiteral("equalsCaption"),
                                   QStringLiteral("... is equal to ..."), kEqualsCaption);
    resultCaption =
        PictureLabelAt(this, QStringLiteral("resultCaption"), QStringLiteral("Output:"), kResultCaption);
    toUnitCaption =
        PictureLabelAt(this, QStringLiteral("toUnitCaption"), QStringLiteral("Output unit:"), kToUnitCaption);
    resultField = Placed(Named(new TextBox(this), QStringLiteral("resultField"), kResultTip), kResultField);
    resultField->setReadOnly(true);
    resultField->setAlignment(Qt::AlignCenter);
    resultField->setText(QStringLiteral("0"));
    unitFields.Add(
        2, Placed(Named(new TextBox(this), QStringLiteral("unitFields(2)"), kUnit2Tip), kToUnitField));
    auto* down4 = Placed(Named(new Picture(this), QStringLiteral("treeButtons(4)")), kToTreeButton);
    down4->setAccessibleName(QStringLiteral("Choose the unit to convert to"));
    treeButtons.Add(4, down4);
}

void MainWindow::BuildBottomBar() {
    bottomBar =
        Named(PictureAt(this, kBottomBar, [](int w, int h) { return art::BottomBar(w, h, kBarFields); }),
              QStringLiteral("bottomBar"));
    bottomBar->setAccessibleName(QStringLiteral("Exit, status, Help, Menu"));
    statusLine = LabelAt(this, QStringLiteral("statusLine"), QString(), kStatusLine);
    statusLine->setToolTip(QStringLiteral("About Vyx Unit Converter 4"));
    statusLine->setAccessibleName(QStringLiteral("Status"));
    statusLine->SetFitToWidth(true); // a long hint stays readable on the band
    reportTimer = new Timer(this);
    reportTimer->setObjectName(QStringLiteral("reportTimer"));
    reportTimer->SetInterval(4000);
}

void MainWindow::BuildPanel() {
    advancedPanel = Placed(Named(new Panel(this), QStringLiteral("advancedPanel")), kAdvancedPanel);
    advancedPanel->setVisible(false);
    clickHint = LabelAt(advancedPanel, QStringLiteral("clickHint"),
                        QStringLiteral("Click on the units to change them."), kClickHint);
    resetHint = LabelAt(advancedPanel, QStringLiteral("resetHint"),
                        QStringLiteral("Right-click on a unit to reset it."), kResetHint);
    advancedAmount = Placed(Named(new TextBox(advancedPanel), QStringLiteral("advancedAmount"),
                                  QStringLiteral("Enter your input here")),
                            kAdvancedAmount);
    advancedAmount->setAlignment(Qt::AlignCenter);
    advancedAmount->setText(QStringLiteral("0"));
    for (int index = 0; index < static_cast<int>(kUnitLabels.size()); ++index) {
        Label* unit = LabelAt(advancedPanel, QStringLiteral("unitLabels(%1)").arg(index),
                              QStringLiteral("unused"), kUnitLabels[static_cast<size_t>(index)]);
        // A unit without abbreviation shows its name, often wider than the place; hovering shows
        // it whole.
        unit->SetElideMode(Qt::ElideRight);
        unitLabels.Add(index, unit);
    }
    for (const auto& sign : kFractionSigns) {
        Label* label = LabelAt(advancedPanel, QStringLiteral("fractionSigns(%1)").arg(sign.index),
                               QString::fromLatin1(sign.text), sign.left, sign.top);
        fractionSigns.Add(sign.index, label);
    }
    QFont equals = fractionSigns(12).font();
    equals.setPointSizeF(9.75);
    fractionSigns(12).setFont(equals);
    for (int i = 0; i < static_cast<int>(kFractionBars.size()); ++i)
        fractionLines.Add(i, new Line(advancedPanel, kFractionBars[static_cast<size_t>(i)]));
    advancedResult = Placed(Named(new TextBox(advancedPanel), QStringLiteral("advancedResult"),
                                  QStringLiteral("The result is displayed here")),
                            kAdvancedResult);
    advancedResult->setReadOnly(true);
    advancedResult->setAlignment(Qt::AlignCenter);
    advancedResult->setText(QStringLiteral("0"));
    hoverHints.Add(
        0, LabelAt(advancedPanel, QStringLiteral("hoverHints(0)"),
                   QStringLiteral("Hold the cursor over the abbrevation if you want to know the full name"),
                   kHoverHint));
}

void MainWindow::ConnectHandlers() {
    // The box also reports a choice of the entry it already shows: that is no new category.
    connect(categoryBox, &ComboBox::chosen, this, [this, shown = -1]() mutable {
        if (categoryBox->currentIndex() == shown) return;
        shown = categoryBox->currentIndex();
        onCategoryChosen();
    });
    connect(categoryInfoButton, &Picture::clicked, this, &MainWindow::onCategoryInfoClicked);
    connect(categoryInfoButton, &Picture::hovered, this, &MainWindow::onCategoryInfoHovered);
    amountField->SetKeyFilter([this](int& k) { onAmountKeyPressed(k); });
    connect(amountField, &TextBox::keyReleased, this, &MainWindow::onAmountKeyReleased);
    resultField->SetKeyFilter([this](int& k) { onResultKeyPressed(k); });
    for (int i : {1, 2}) {
        TextBox* box = &unitFields(i);
        box->SetKeyFilter([this, i](int& k) { onUnitFieldKeyPressed(i, k); });
        connect(box, &TextBox::keyReleased, this, [this, i](int k) { onUnitFieldKeyReleased(i, k); });
        connect(box, &TextBox::textChanged, this, [this, i] { onUnitFieldChanged(i); });
        connect(box, &TextBox::focused, this, [this, i] { onUnitFieldFocused(i); });
        connect(box, &TextBox::hovered, this, [this, i] { onUnitFieldHovered(i); });
    }
    for (int i : {3, 4})
        connect(&treeButtons(i), &Picture::clicked, this, [this, i] { onTreeButtonClicked(i); });
    advancedAmount->SetKeyFilter([this](int& k) { onAdvancedAmountKeyPressed(k); });
    connect(advancedAmount, &TextBox::keyReleased, this, &MainWindow::onAdvancedAmountKeyReleased);
    connect(advancedAmount, &TextBox::focused, this, &MainWindow::onAdvancedAmountFocused);
    connect(advancedResult, &TextBox::focused, this, &MainWindow::onAdvancedResultFocused);
    for (const auto& [i, label] : unitLabels.Items()) {
        const int index = i;
        connect(label, &Label::hovered, this, [this, index] { onUnitLabelHovered(index); });
        connect(label, &Label::pressed, this,
                [this, index](Qt::MouseButton b) { onUnitLabelPressed(index, b); });
    }
    connect(bottomBar, &Picture::pressed, this, &MainWindow::onBottomBarPressed);
    connect(bottomBar, &Picture::hovered, this, &MainWindow::onBottomBarHovered);
    connect(statusLine, &Label::clicked, this, &MainWindow::onStatusLineClicked);
    connect(statusLine, &Label::hovered, this, &MainWindow::onStatusLineHovered);
    connect(reportTimer, &Timer::ticked, this, &MainWindow::onReportTimerTick);
}

void MainWindow::SetStatus(const QString& text) {
    if (statusLine->text() == text) return;
    statusLine->setText(text);
    statusLine->setAccessibleDescription(text); // a screen reader reads "Status" and then the text
}

void MainWindow::SwitchStyle(int index) {
    SideMenu& menu = GetSideMenu();
    if (menu.IsStyleChecked(index)) return;
    menu.CheckStyle(index);
    advancedPanel->setVisible(advancedPanel->isHidden()); // isVisible() is false while the window is hidden
    categoryBox->setEnabled(!categoryBox->isEnabled());
    menu.hide();
}

void MainWindow::closeEvent(QCloseEvent* event) {
    // Closing the main window ends the program at once, without a question.
    event->accept();
    QApplication::quit();
}

void MainWindow::mouseMoveEvent(QMouseEvent* event) {
    onWindowHovered(Tw(event->position().toPoint().x()), Tw(event->position().toPoint().y()));
}

} // namespace vyx::ui
