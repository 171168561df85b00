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
    Picture1->move(Picture1->x(), Px(720));
    listdown(4).SharePicture(listdown(3));
    Timer1->SetInterval(4000);
    SetTag(Timer1, QString());
    Timer1->SetEnabled(true);
    if (!AppFolder.isEmpty()) QDir::setCurrent(AppFolder);
}

MainWindow::~MainWindow() {
    // The window's own destruction hides the panel once more, when this part of it is gone.
    delete styleWatch_;
}

void MainWindow::BuildTitleBand() {
    Image14 = Named(new Picture(this, [=] { return art::TitleBand(7050, 465); }), QStringLiteral("Image14"),
                    QString());
    Image14->setAccessibleName(QStringLiteral("Category:"));
    PlaceTw(Image14, 0, 0, 7050, 465);
    Combo1 =
        Named(new ComboBox(this), QStringLiteral("Combo1"), QStringLiteral("Click to choose a category."));
    PlaceTw(Combo1, 2400, 60, 2655, 315);
    categoryinfo =
        Named(new Picture(this, [=] { return art::InfoButton(300, 315); }), QStringLiteral("categoryinfo"),
              QStringLiteral("Click for a short description of the category"));
    PlaceTw(categoryinfo, 5115, 60, 300, 315);
}

void MainWindow::BuildEasyFields() {
    Image2 = PictureLabelAt(this, QStringLiteral("Image2"), QStringLiteral("Input:"), 1320, 720, 540, 225);
    Image12 =
        PictureLabelAt(this, QStringLiteral("Image12"), QStringLiteral("Input unit:"), 4440, 720, 960, 225);
    From = Named(new TextBox(this), QStringLiteral("From"), kFromTip);
    PlaceTw(From, 600, 960, 2000, 310);
    auto* unit1 = Named(new TextBox(this), QStringLiteral("Unitlist(1)"), kUnit1Tip);
    PlaceTw(unit1, 3240, 960, 2895, 310);
    Unitlist.Add(1, unit1);
    auto* down3 =
        Named(new Picture(this, [=] { return art::DownArrow(300, 315); }), QStringLiteral("listdown(3)"));
    down3->setAccessibleName(QStringLiteral("Choose the unit to convert from"));
    PlaceTw(down3, 6180, 960, 300, 315);
    listdown.Add(3, down3);
    Image3 = PictureLabelAt(this, QStringLiteral("Image3"), QStringLiteral("... is equal to ..."), 2160, 1440,
                            1620, 225);
    Image8 = PictureLabelAt(this, QStringLiteral("Image8"), QStringLiteral("Output:"), 1200, 1800, 735, 225);
    Image13 = PictureLabelAt(this, QStringLiteral("Image13"), QStringLiteral("Output unit:"), 4320, 1800,
                             1155, 225);
    Result = Named(new TextBox(this), QStringLiteral("Result"), kResultTip);
    PlaceTw(Result, 600, 2040, 2000, 310);
    Result->setReadOnly(true);
    Result->setAlignment(Qt::AlignCenter);
    Result->setText(QStringLiteral("0"));
    auto* unit2 = Named(new TextBox(this), QStringLiteral("Unitlist(2)"), kUnit2Tip);
    PlaceTw(unit2, 3240, 2040, 2895, 310);
    Unitlist.Add(2, unit2);
    auto* down4 = Named(new Picture(this), QStringLiteral("listdown(4)"));
    down4->setAccessibleName(QStringLiteral("Choose the unit to convert to"));
    PlaceTw(down4, 6180, 2040, 300, 315);
    listdown.Add(4, down4);
}

void MainWindow::BuildBottomBar() {
    Image1 = Named(new Picture(this, [=] { return art::BottomBar(7050, 315); }), QStringLiteral("Image1"));
    Image1->setAccessibleName(QStringLiteral("Exit, status, Help, Menu"));
    PlaceTw(Image1, 0, 2760, 7050, 315);
    Paneltext = LabelAt(this, QStringLiteral("Paneltext"), QString(), 1125, 2800, 3735, 255);
    Paneltext->setToolTip(QStringLiteral("About Vyx Unit Converter 4"));
    Paneltext->setAccessibleName(QStringLiteral("Status"));
    Paneltext->SetFitToWidth(true); // a long hint stays readable on the band
    Timer1 = new Timer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->SetInterval(4000);
}

void MainWindow::BuildPanel() {
    Picture1 = Named(new Panel(this), QStringLiteral("Picture1"));
    PlaceTw(Picture1, 0, -1800, 7095, 1935);
    Picture1->setVisible(false);
    Label2 = LabelAt(Picture1, QStringLiteral("Label2"), QStringLiteral("Click on the units to change them."),
                     0, 0, 6855, 255);
    Label3 = LabelAt(Picture1, QStringLiteral("Label3"), QStringLiteral("Right-click on a unit to reset it."),
                     0, 240, 6855, 255);
    Text1 = Named(new TextBox(Picture1), QStringLiteral("Text1"), QStringLiteral("Enter your input here"));
    PlaceTw(Text1, 120, 720, 735, 285);
    Text1->setAlignment(Qt::AlignCenter);
    Text1->setText(QStringLiteral("0"));
    const struct {
        int index, left, top;
    } places[] = {{0, 960, 600},  {1, 2160, 600}, {2, 960, 960},  {3, 2160, 960},
                  {4, 4680, 600}, {5, 5880, 600}, {6, 4680, 960}, {7, 5880, 960}};
    for (const auto& place : places) {
        Label* unit = LabelAt(Picture1, QStringLiteral("AUnit(%1)").arg(place.index),
                              QStringLiteral("unused"), place.left, place.top, 855, 255);
        // A unit without abbreviation shows its name, often wider than the place; hovering shows
        // it whole.
        unit->SetElideMode(Qt::ElideRight);
        AUnit.Add(place.index, unit);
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
        Label* label = LabelAt(Picture1, QStringLiteral("Label1(%1)").arg(sign.index),
                               QString::fromLatin1(sign.text), sign.left, sign.top, 0, 0);
        Label1.Add(sign.index, label);
    }
    QFont equals = Label1(12).font();
    equals.setPointSizeF(9.75);
    Label1(12).setFont(equals);
    Line1.Add(0, new Line(Picture1, 960, 870, 3000, 870));
    Line1.Add(1, new Line(Picture1, 4680, 870, 6720, 870));
    Text2 =
        Named(new TextBox(Picture1), QStringLiteral("Text2"), QStringLiteral("The result is displayed here"));
    PlaceTw(Text2, 3240, 720, 1335, 285);
    Text2->setReadOnly(true);
    Text2->setAlignment(Qt::AlignCenter);
    Text2->setText(QStringLiteral("0"));
    Label4.Add(
        0, LabelAt(Picture1, QStringLiteral("Label4(0)"),
                   QStringLiteral("Hold the cursor over the abbrevation if you want to know the full name"),
                   0, 1500, 6975, 255));
}

void MainWindow::ConnectHandlers() {
    // The box also reports a choice of the entry it already shows: that is no new category.
    Combo1->onClick = [this, shown = -1]() mutable {
        if (Combo1->ListIndex() == shown) return;
        shown = Combo1->ListIndex();
        Combo1_Click();
    };
    categoryinfo->onClick = [this] { categoryinfo_Click(); };
    categoryinfo->onMouseMove = [this](int, int) { categoryinfo_MouseMove(); };
    From->onKeyPress = [this](int& k) { From_KeyPress(k); };
    From->onKeyUp = [this](int k) { From_KeyUp(k); };
    Result->onKeyPress = [this](int& k) { Result_KeyPress(k); };
    for (int i : {1, 2}) {
        TextBox& box = Unitlist(i);
        box.onKeyPress = [this, i](int& k) { Unitlist_KeyPress(i, k); };
        box.onKeyUp = [this, i](int k) { Unitlist_KeyUp(i, k); };
        box.onChange = [this, i] { Unitlist_Change(i); };
        box.onGotFocus = [this, i] { Unitlist_GotFocus(i); };
        box.onMouseMove = [this, i] { Unitlist_MouseMove(i); };
    }
    for (int i : {3, 4})
        listdown(i).onClick = [this, i] { listdown_Click(i); };
    Text1->onKeyPress = [this](int& k) { Text1_KeyPress(k); };
    Text1->onKeyUp = [this](int k) { Text1_KeyUp(k); };
    Text1->onGotFocus = [this] { Text1_GotFocus(); };
    Text2->onGotFocus = [this] { Text2_GotFocus(); };
    for (const auto& [i, label] : AUnit.Items()) {
        const int index = i;
        label->onMouseMove = [this, index](int, int) { AUnit_MouseMove(index); };
        label->onMouseDown = [this, index](Qt::MouseButton b, int, int) { AUnit_MouseDown(index, b); };
    }
    Image1->onMouseDown = [this](Qt::MouseButton b, int x, int y) { Image1_MouseDown(b, x, y); };
    Image1->onMouseMove = [this](int x, int y) { Image1_MouseMove(x, y); };
    Paneltext->onClick = [this] { Paneltext_Click(); };
    Paneltext->onMouseMove = [this](int, int) { Paneltext_MouseMove(); };
    Timer1->onTick = [this] { Timer1_Timer(); };
}

void MainWindow::SetStatus(const QString& text) {
    if (Paneltext->text() == text) return;
    Paneltext->setText(text);
    Paneltext->setAccessibleDescription(text); // a screen reader reads "Status" and then the text
}

void MainWindow::SwitchStyle(int index) {
    SideMenu& menu = GetSideMenu();
    if (menu.mnuStyle(index).isChecked()) return;
    const int other = index == 1 ? 0 : 1;
    menu.mnuStyle(index).setChecked(true);
    menu.mnuStyle(other).setChecked(false);
    Picture1->setVisible(Picture1->isHidden()); // isVisible() is false while the window is hidden
    Combo1->setEnabled(!Combo1->isEnabled());
    menu.hide();
}

void MainWindow::closeEvent(QCloseEvent* event) {
    // Closing the main window ends the program at once, without a question.
    event->accept();
    QApplication::quit();
}

void MainWindow::mouseMoveEvent(QMouseEvent* event) {
    Form_MouseMove(Tw(event->position().toPoint().x()), Tw(event->position().toPoint().y()));
}

} // namespace vyx::ui
