#include "ui/main/mainwindow.h"

#include "settings/settings.h"
#include "ui/common/artwork.h"
#include "ui/main/sidemenu.h"
#include "ui/windows.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QMouseEvent>

namespace vyx::ui {
namespace {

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

Picture* PictureLabelAt(QWidget* parent, const QString& name, const QString& text, int l, int t, int w,
                        int h) {
    auto* picture = Named(new Picture(parent, [=] { return art::PictureLabel(text, w, h); }), name);
    picture->setAccessibleName(text);
    PlaceTw(picture, l, t, w, h);
    return picture;
}

Label* LabelAt(QWidget* parent, const QString& name, const QString& caption, int l, int t, int w, int h,
               Qt::Alignment align = Qt::AlignCenter) {
    auto* label = Named(new Label(parent, caption), name);
    // No fixed name: a label's caption is its name, also after the program changes it.
    label->setAccessibleName(QString());
    label->setAlignment(align);
    if (w > 0)
        PlaceTw(label, l, t, w, h);
    else {
        label->move(Px(l), Px(t));
        label->SetAutoSize(true);
    }
    return label;
}

} // namespace

// A fixed frame with the close box alone; an ordinary window rather than a dialog, so that the
// program's only working window keeps its task-bar entry.
MainWindow::MainWindow()
    : Window(nullptr,
             Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("MainWindow"));
    SetClientSizeTw(7050, 3075);
    setMouseTracking(true);
    BuildTitleBand();
    BuildEasyFields();
    BuildBottomBar();
    BuildPanel();
    ConnectHandlers();
    BuildKeyboard();
    CenterOnScreen();

    // Creation handling.
    advancedPanel->move(advancedPanel->x(), Px(720));
    treeButtons(4).SharePicture(treeButtons(3));
    reportTimer->SetInterval(4000);
    SetTag(reportTimer, QString());
    reportTimer->SetEnabled(true);
    if (!AppFolder.isEmpty()) QDir::setCurrent(AppFolder);
}

MainWindow::~MainWindow() {
    // The window's own destruction hides the panel once more, when this part of it is gone.
    delete styleWatch_;
}

void MainWindow::BuildTitleBand() {
    titleBand = Named(new Picture(this, [=] { return art::TitleBand(7050, 465); }),
                      QStringLiteral("titleBand"), QString());
    titleBand->setAccessibleName(QStringLiteral("Category:"));
    PlaceTw(titleBand, 0, 0, 7050, 465);
    categoryBox = Named(new ComboBox(this), QStringLiteral("categoryBox"),
                        QStringLiteral("Click to choose a category."));
    PlaceTw(categoryBox, 2400, 60, 2655, 315);
    categoryInfoButton = Named(new Picture(this, [=] { return art::InfoButton(300, 315); }),
                               QStringLiteral("categoryInfoButton"),
                               QStringLiteral("Click for a short description of the category"));
    PlaceTw(categoryInfoButton, 5115, 60, 300, 315);
}

void MainWindow::BuildEasyFields() {
    amountCaption =
        PictureLabelAt(this, QStringLiteral("amountCaption"), QStringLiteral("Input:"), 1320, 720, 540, 225);
    fromUnitCaption = PictureLabelAt(this, QStringLiteral("fromUnitCaption"), QStringLiteral("Input unit:"),
                                     4440, 720, 960, 225);
    amountField = Named(new TextBox(this), QStringLiteral("amountField"), kFromTip);
    PlaceTw(amountField, 600, 960, 2000, 310);
    auto* unit1 = Named(new TextBox(this), QStringLiteral("unitFields(1)"), kUnit1Tip);
    PlaceTw(unit1, 3240, 960, 2895, 310);
    unitFields.Add(1, unit1);
    auto* down3 =
        Named(new Picture(this, [=] { return art::DownArrow(300, 315); }), QStringLiteral("treeButtons(3)"));
    down3->setAccessibleName(QStringLiteral("Choose the unit to convert from"));
    PlaceTw(down3, 6180, 960, 300, 315);
    treeButtons.Add(3, down3);
    equalsCaption = PictureLabelAt(this, QStringLiteral("equalsCaption"),
                                   QStringLiteral("... is equal to ..."), 2160, 1440, 1620, 225);
    resultCaption = PictureLabelAt(this, QStringLiteral("resultCaption"), QStringLiteral("Output:"), 1200,
                                   1800, 735, 225);
    toUnitCaption = PictureLabelAt(this, QStringLiteral("toUnitCaption"), QStringLiteral("Output unit:"),
                                   4320, 1800, 1155, 225);
    resultField = Named(new TextBox(this), QStringLiteral("resultField"), kResultTip);
    PlaceTw(resultField, 600, 2040, 2000, 310);
    resultField->setReadOnly(true);
    resultField->setAlignment(Qt::AlignCenter);
    resultField->setText(QStringLiteral("0"));
    auto* unit2 = Named(new TextBox(this), QStringLiteral("unitFields(2)"), kUnit2Tip);
    PlaceTw(unit2, 3240, 2040, 2895, 310);
    unitFields.Add(2, unit2);
    auto* down4 = Named(new Picture(this), QStringLiteral("treeButtons(4)"));
    down4->setAccessibleName(QStringLiteral("Choose the unit to convert to"));
    PlaceTw(down4, 6180, 2040, 300, 315);
    treeButtons.Add(4, down4);
}

void MainWindow::BuildBottomBar() {
    bottomBar =
        Named(new Picture(this, [=] { return art::BottomBar(7050, 315); }), QStringLiteral("bottomBar"));
    bottomBar->setAccessibleName(QStringLiteral("Exit, status, Help, Menu"));
    PlaceTw(bottomBar, 0, 2760, 7050, 315);
    statusLine = LabelAt(this, QStringLiteral("statusLine"), QString(), 1125, 2800, 3735, 255);
    statusLine->setToolTip(QStringLiteral("About Vyx Unit Converter 4"));
    statusLine->setAccessibleName(QStringLiteral("Status"));
    statusLine->SetFitToWidth(true); // a long hint stays readable on the band
    reportTimer = new Timer(this);
    reportTimer->setObjectName(QStringLiteral("reportTimer"));
    reportTimer->SetInterval(4000);
}

void MainWindow::BuildPanel() {
    advancedPanel = Named(new Panel(this), QStringLiteral("advancedPanel"));
    PlaceTw(advancedPanel, 0, -1800, 7095, 1935);
    advancedPanel->setVisible(false);
    clickHint = LabelAt(advancedPanel, QStringLiteral("clickHint"),
                        QStringLiteral("Click on the units to change them."), 0, 0, 6855, 255);
    resetHint = LabelAt(advancedPanel, QStringLiteral("resetHint"),
                        QStringLiteral("Right-click on a unit to reset it."), 0, 240, 6855, 255);
    advancedAmount = Named(new TextBox(advancedPanel), QStringLiteral("advancedAmount"),
                           QStringLiteral("Enter your input here"));
    PlaceTw(advancedAmount, 120, 720, 735, 285);
    advancedAmount->setAlignment(Qt::AlignCenter);
    advancedAmount->setText(QStringLiteral("0"));
    const struct {
        int index, left, top;
    } places[] = {{0, 960, 600},  {1, 2160, 600}, {2, 960, 960},  {3, 2160, 960},
                  {4, 4680, 600}, {5, 5880, 600}, {6, 4680, 960}, {7, 5880, 960}};
    for (const auto& place : places) {
        Label* unit = LabelAt(advancedPanel, QStringLiteral("unitLabels(%1)").arg(place.index),
                              QStringLiteral("unused"), place.left, place.top, 855, 255);
        // A unit without abbreviation shows its name, often wider than the place; hovering shows
        // it whole.
        unit->SetElideMode(Qt::ElideRight);
        unitLabels.Add(place.index, unit);
    }
    const struct {
        int index, left, top;
        const char* text;
    } signs[] = {{4, 1920, 600, "X"},
                 {5, 1920, 960, "X"},
                 {12, 3045, 750, "="},
                 {6, 5640, 600, "X"},
                 {7, 5640, 960, "X"}};
    for (const auto& sign : signs) {
        Label* label = LabelAt(advancedPanel, QStringLiteral("fractionSigns(%1)").arg(sign.index),
                               QString::fromLatin1(sign.text), sign.left, sign.top, 0, 0);
        fractionSigns.Add(sign.index, label);
    }
    QFont equals = fractionSigns(12).font();
    equals.setPointSizeF(9.75);
    fractionSigns(12).setFont(equals);
    fractionLines.Add(0, new Line(advancedPanel, 960, 870, 3000, 870));
    fractionLines.Add(1, new Line(advancedPanel, 4680, 870, 6720, 870));
    advancedResult = Named(new TextBox(advancedPanel), QStringLiteral("advancedResult"),
                           QStringLiteral("The result is displayed here"));
    PlaceTw(advancedResult, 3240, 720, 1335, 285);
    advancedResult->setReadOnly(true);
    advancedResult->setAlignment(Qt::AlignCenter);
    advancedResult->setText(QStringLiteral("0"));
    hoverHints.Add(
        0, LabelAt(advancedPanel, QStringLiteral("hoverHints(0)"),
                   QStringLiteral("Hold the cursor over the abbrevation if you want to know the full name"),
                   0, 1500, 6975, 255));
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
    if (menu.styleItems(index).isChecked()) return;
    const int other = index == 1 ? 0 : 1;
    menu.styleItems(index).setChecked(true);
    menu.styleItems(other).setChecked(false);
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
