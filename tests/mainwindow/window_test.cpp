// The main window as laid out, its creation, the style switch, closing, and a picture of it.

#include "support/window_fixture.h"
#include "ui/controls/tag.h"
#include "ui/main/mainwindow_layout.h"
#include "ui/main/sidemenu.h"

#include <QApplication>
#include <QDir>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <cmath>

namespace vyx::test {
namespace {

using namespace vyx::ui;

// Checks the main window as a whole: where its controls stand, what they say at the start, how the
// easy and advanced styles change places, how closing ends the program, and how it looks when
// drawn. Each test calls StartEasy first and then works on the window Main() gives. Places are
// written in twips and compared in pixels, 15 twips to one. Where a conversion is needed, the
// tests type or pick it through the fixture's helpers, and the result field's text shows that it
// took place.
class MainWindowTest : public WindowTest {};

TEST_F(MainWindowTest, EveryControlStandsWhereDesigned) {
    StartEasy();
    MainWindow& w = Main();
    // 7050 / 15 = 470 and 3075 / 15 = 205.
    EXPECT_EQ(w.size(), QSize(470, 205)) << "client area 7050 x 3075";
    EXPECT_EQ(w.minimumSize(), w.maximumSize()) << "not resizable";
    EXPECT_FALSE(w.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    EXPECT_TRUE(w.windowFlags() & Qt::WindowCloseButtonHint);
    // A window may have no screen, in which case there is no centre to compare with. The 3 pixels,
    // across and down together, leave room for halves lost in rounding.
    if (const QScreen* screen = w.screen()) {
        EXPECT_LE((w.frameGeometry().center() - screen->availableGeometry().center()).manhattanLength(), 3);
    }

    // Each row gives left, top, width and height in twips, measured from the control's own parent.
    // A control moved to another parent therefore needs new numbers here even if it looks the same
    // on the window.
    ExpectLaidOut(w, {{w.titleBand, "title band", 0, 0, 7050, 465},
                      {w.categoryBox, "category box", 2400, 60, 2655, 315},
                      {w.categoryInfoButton, "category info", 5115, 60, 300, 315},
                      {w.amountCaption, "amount caption", 1320, 720, 540, 225},
                      {w.fromUnitCaption, "from-unit caption", 4440, 720, 960, 225},
                      {w.amountField, "amount", 600, 960, 2000, 310},
                      {&w.unitFields(1), "from-unit field", 3240, 960, 2895, 310},
                      {&w.treeButtons(3), "from-unit tree button", 6180, 960, 300, 315},
                      {w.equalsCaption, "equals caption", 2160, 1440, 1620, 225},
                      {w.resultCaption, "result caption", 1200, 1800, 735, 225},
                      {w.toUnitCaption, "to-unit caption", 4320, 1800, 1155, 225},
                      {w.resultField, "result", 600, 2040, 2000, 310},
                      {&w.unitFields(2), "to-unit field", 3240, 2040, 2895, 310},
                      {&w.treeButtons(4), "to-unit tree button", 6180, 2040, 300, 315},
                      {w.bottomBar, "bottom bar", 0, 2760, 7050, 315},
                      // On the bar.
                      {w.bottomBar->statusLine, "status line", 1125, 40, 3735, 255},
                      // The panel reaches 45 twips past the right edge as designed; what it holds is inside.
                      {w.advancedPanel, "advanced panel", 0, 720, 7095, 1935, kUnderEdge},
                      // Inside the panel.
                      {w.advancedPanel->clickHint, "click hint", 0, 0, 6855, 255},
                      {w.advancedPanel->resetHint, "reset hint", 0, 240, 6855, 255},
                      {w.advancedPanel->amountField, "advanced amount", 120, 720, 735, 285},
                      {&w.advancedPanel->unitLabels(0), "unit label 0", 960, 600, 855, 255},
                      {&w.advancedPanel->unitLabels(1), "unit label 1", 2160, 600, 855, 255},
                      {&w.advancedPanel->unitLabels(2), "unit label 2", 960, 960, 855, 255},
                      {&w.advancedPanel->unitLabels(3), "unit label 3", 2160, 960, 855, 255},
                      {w.advancedPanel->resultField, "advanced result", 3240, 720, 1335, 285},
                      {&w.advancedPanel->unitLabels(4), "unit label 4", 4680, 600, 855, 255},
                      {&w.advancedPanel->unitLabels(5), "unit label 5", 5880, 600, 855, 255},
                      {&w.advancedPanel->unitLabels(6), "unit label 6", 4680, 960, 855, 255},
                      {&w.advancedPanel->unitLabels(7), "unit label 7", 5880, 960, 855, 255},
                      {&w.advancedPanel->hoverHints(0), "hover hint", 0, 1500, 6975, 255}});
    // The status line stands on the bar, where the window's table puts it.
    const Label& status = *w.bottomBar->statusLine;
    // The bar's top and the label's top on it add up: 2760 + 40 = 2800. This catches a bar and
    // label that are each right in their parent but wrong together.
    EXPECT_EQ(QRect(status.mapTo(&w, QPoint()), status.size()), Pixels(1125, 2800, 3735, 255));
    // The index is the sign's place in fractionSigns, and the numbers in use are not in a row.
    // Just the top left corner is compared, so a sign may change its size with its font without
    // failing here.
    const struct {
        int index, left, top;
        const char* text;
    } signs[] = {{4, 1920, 600, "X"},
                 {5, 1920, 960, "X"},
                 {12, 3045, 750, "="},
                 {6, 5640, 600, "X"},
                 {7, 5640, 960, "X"}};
    for (const auto& s : signs) {
        SCOPED_TRACE(s.index);
        EXPECT_EQ(w.advancedPanel->fractionSigns(s.index).pos(), Pixels(s.left, s.top, 0, 0).topLeft());
        EXPECT_EQ(w.advancedPanel->fractionSigns(s.index).text(), QString::fromLatin1(s.text));
    }
    EXPECT_DOUBLE_EQ(w.advancedPanel->fractionSigns(12).font().pointSizeF(), 9.75);
}

// The bottom bar's fields, as the hints and presses tell them apart, and the keyboard stops over
// the three that act.
TEST_F(MainWindowTest, TheBottomBarsFieldsAndTheirKeyboardStops) {
    StartEasy();
    MainWindow& w = Main();
    // Bounds include both ends, so Exit from 0 to 1064 is 1065 twips wide, or 71 pixels. The Menu
    // stop starts at 5985, a whole pixel (399), one twip before its field; the Help stop runs from
    // 4910 for 1075 twips and ends where the Menu stop begins.
    const struct {
        const Zone& zone;
        const char* name;
        int from, to;
        int stop; // the keyboard stop over the field; -1 for none
        int stopLeft, stopWidth;
    } fields[] = {
        {mainlayout::kExitField, "Exit", 0, 1064, 0, 0, 1065},
        {mainlayout::kStatusField, "Status", 1065, 4905, -1, 0, 0},
        {mainlayout::kHelpField, "Help", 4910, 5985, 1, 4910, 1075},
        {mainlayout::kMenuField, "Menu", 5986, 7050, 2, 5985, 1065},
    };
    for (const auto& f : fields) {
        SCOPED_TRACE(f.name);
        EXPECT_STREQ(f.zone.name, f.name);
        EXPECT_EQ(f.zone.from, f.from);
        EXPECT_EQ(f.zone.to, f.to);
        // The status field has no keyboard stop, and -1 must not reach keyStops as an index.
        if (f.stop < 0) continue;
        const Picture& stop = w.bottomBar->keyStops(f.stop);
        EXPECT_EQ(stop.objectName(), QString::fromLatin1(f.name));
        EXPECT_EQ(QRect(stop.mapTo(&w, QPoint()), stop.size()), Pixels(f.stopLeft, 2760, f.stopWidth, 315));
    }
}

TEST_F(MainWindowTest, TextsTooltipsAndStartState) {
    StartEasy();
    MainWindow& w = Main();
    const struct {
        QWidget* control;
        const char* tip;
    } tips[] = {
        {w.categoryBox, "Click to choose a category."},
        {w.categoryInfoButton, "Click for a short description of the category"},
        {w.amountField, "Type the amount of the unit you want to convert from"},
        {&w.unitFields(1), "Type or choose the unit you want to convert from"},
        {&w.unitFields(2), "Type or choose the unit you want to convert to"},
        {w.resultField, "The result will be displayed here when you have made a conversion"},
        {w.bottomBar->statusLine, "About Vyx Unit Converter 4"},
        {&w.treeButtons(3), ""},
        {&w.treeButtons(4), ""},
    };
    for (const auto& t : tips)
        EXPECT_EQ(t.control->toolTip(), QString::fromLatin1(t.tip)) << t.control->objectName().toStdString();
    // The words of these controls are checked through their accessible names, which are what a
    // screen reader is given.
    const struct {
        QWidget* control;
        const char* reads;
    } pictures[] = {{w.amountCaption, "Input:"},
                    {w.fromUnitCaption, "Input unit:"},
                    {w.equalsCaption, "... is equal to ..."},
                    {w.resultCaption, "Output:"},
                    {w.toUnitCaption, "Output unit:"},
                    {w.titleBand, "Category:"}};
    for (const auto& p : pictures)
        EXPECT_EQ(p.control->accessibleName(), QString::fromLatin1(p.reads));
    EXPECT_EQ(w.amountField->text(), QString());
    EXPECT_EQ(w.resultField->text(), QStringLiteral("0"));
    EXPECT_TRUE(w.resultField->isReadOnly());
    EXPECT_EQ(w.resultField->alignment(), Qt::AlignCenter);
    EXPECT_EQ(w.bottomBar->statusLine->alignment(), Qt::AlignCenter);
    EXPECT_EQ(w.bottomBar->statusLine->palette().color(QPalette::WindowText), QColor(Qt::white));
    EXPECT_TRUE(w.advancedPanel->isHidden());
    // 720 / 15 = 48.
    EXPECT_EQ(w.advancedPanel->y(), 48) << "moved to top 720 at creation";
    // Equal cache keys mean that both buttons hold the same picture data, not two copies loaded
    // apart.
    EXPECT_EQ(w.treeButtons(4).GetPicture().cacheKey(), w.treeButtons(3).GetPicture().cacheKey());
    // absolutePath() ends without a slash while the fixture's path has one, so it is added before
    // the two are compared.
    EXPECT_EQ(QDir::current().absolutePath() + QLatin1Char('/'), folder.Path())
        << "the program's folder is the current directory";
    EXPECT_TRUE(w.bottomBar->reportTimer->Enabled());
    // The start-up report has not taken a step yet: the timer runs, but its tag stays empty until
    // the first tick.
    EXPECT_EQ(Tag(w.bottomBar->reportTimer), QString());

    // The longest hint of the easy style is drawn whole on the status band.
    w.SetStatus(w.unitFields(1).toolTip());
    // The text is measured in the font the label really paints with, which need not be the one set
    // on it. The label has 3735 / 15 = 249 pixels for it.
    const QFont drawn = w.bottomBar->statusLine->PaintFont();
    EXPECT_LE(QFontMetrics(drawn).horizontalAdvance(w.bottomBar->statusLine->text()),
              w.bottomBar->statusLine->width());
    // A lower limit on the size, so that a hint cannot be made to fit by shrinking it until nobody
    // can read it.
    EXPECT_GE(QFontInfo(drawn).pixelSize(), 9) << "and still readable";
}

TEST_F(MainWindowTest, TheStyleSwitchInvertsThePanelAndTheCategoryBoxOnly) {
    StartEasy();
    MainWindow& w = Main();
    SideMenu& menu = GetSideMenu();
    // Gives the easy style something to lose. Twelve metres are 12 / 0.0254 = 472.44 inches, shown
    // with a decimal comma, and the same texts must be there after switching to the advanced style
    // and back.
    Type(From(), QStringLiteral("12"));
    Unit(1).setText(QStringLiteral("metre"));
    Type(Unit(2), QStringLiteral("inch"));
    Key(Unit(2), Qt::Key_Return);
    ASSERT_EQ(ResultText(), QStringLiteral("472,44"));
    ChooseCategory(kLength);

    // The side menu serves as the sign of a real switch: changing the style hides it, while asking
    // for the style already in use leaves it open. It is shown again further down to try the same
    // with style 1.
    menu.show();
    w.SwitchStyle(0);
    EXPECT_TRUE(menu.isVisible()) << "the active style: nothing changes, the side menu stays";
    EXPECT_TRUE(w.advancedPanel->isHidden());
    EXPECT_TRUE(w.categoryBox->isEnabled());

    w.SwitchStyle(1);
    EXPECT_FALSE(menu.isVisible());
    EXPECT_FALSE(w.advancedPanel->isHidden());
    EXPECT_FALSE(w.categoryBox->isEnabled());
    EXPECT_TRUE(menu.styleItems(1).isChecked());
    EXPECT_FALSE(menu.styleItems(0).isChecked());
    // The panel covers every easy-style control.
    for (QWidget* easy :
         std::initializer_list<QWidget*>{w.amountField, &w.unitFields(1), &w.unitFields(2), w.resultField,
                                         &w.treeButtons(3), &w.treeButtons(4), w.equalsCaption}) {
        // childAt() gives the innermost visible child at a point, so over a covered control it
        // finds the panel or something on the panel, and the control itself if the panel leaves it
        // open.
        const QPoint centre = easy->geometry().center();
        QWidget* top = w.childAt(centre);
        EXPECT_TRUE(top == w.advancedPanel || w.advancedPanel->isAncestorOf(top))
            << easy->objectName().toStdString();
    }
    // The category box ends at 60 + 315 = 375 twips, above the panel's top at 720. It stays in
    // view, and disabling it is what keeps it from being used in the advanced style.
    EXPECT_EQ(w.childAt(w.categoryBox->geometry().center()), w.categoryBox);

    menu.show();
    w.SwitchStyle(1);
    EXPECT_TRUE(menu.isVisible());
    w.SwitchStyle(0);
    EXPECT_TRUE(w.advancedPanel->isHidden());
    EXPECT_TRUE(w.categoryBox->isEnabled());
    EXPECT_EQ(w.categoryBox->currentText(), QStringLiteral("Length"));
    EXPECT_EQ(From().text(), QStringLiteral("12"));
    EXPECT_EQ(Unit(2).text(), QStringLiteral("inch"));
    EXPECT_EQ(ResultText(), QStringLiteral("472,44"));
    EXPECT_TRUE(boxes.shown.isEmpty());
}

TEST_F(MainWindowTest, ClosingEndsTheProgramWithoutAQuestionOrAWrite) {
    StartEasy();
    // Closing is put off until exec() runs, so that the end of the program is seen as the loop's
    // return value: 0 when closing the window ends it, 1 when the five-second limit has to.
    QTimer::singleShot(0, &Main(), [this] { Main().close(); });
    QTimer::singleShot(5000, qApp, [] { QCoreApplication::exit(1); });
    EXPECT_EQ(QApplication::exec(), 0);
    EXPECT_TRUE(boxes.shown.isEmpty());
    EXPECT_FALSE(folder.Exists(QStringLiteral("Qorb4.ini")));
}

// Keeps a picture of the window beside the test executable for a person to look at.
TEST_F(MainWindowTest, PictureOfTheWindow) {
    StartEasy();
    Type(From(), QStringLiteral("12"));
    // Part of a name is enough here: 472,44 for 12 comes out only if these three letters were
    // taken as metre.
    Type(Unit(1), QStringLiteral("met"));
    OpenPicker(4);
    ClickNode(QStringLiteral("Metric"));
    ClickNode(QStringLiteral("Other"));
    ClickNode(QStringLiteral("inch"));
    ASSERT_EQ(ResultText(), QStringLiteral("472,44"));
    const QImage picker = TreePicker().grab().toImage();
    Activate(Main());
    Main().SetStatus(Unit(1).toolTip());
    const QImage window = Main().grab().toImage();
    // Built from the executable's folder, because the current directory during a test is the
    // fixture's own folder and the pictures would land there.
    const QDir out(QCoreApplication::applicationDirPath() + QStringLiteral("/artefacts"));
    // Makes the folder itself along with any parents it lacks, and also succeeds when an earlier
    // run has left it there.
    ASSERT_TRUE(out.mkpath(QStringLiteral(".")));
    EXPECT_TRUE(window.save(out.filePath(QStringLiteral("main_window_easy.png"))));
    EXPECT_TRUE(picker.save(out.filePath(QStringLiteral("unit_tree_picker.png"))));

    // Each channel has to be within the tolerance by itself. With 12, a red of 14 may read from 2
    // to 26, which leaves room for the grain of the texture.
    const auto near = [](QColor a, QColor b, int tolerance) {
        return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance &&
               std::abs(a.blue() - b.blue()) <= tolerance;
    };
    // Row 40 is 600 twips down, below the title band that ends at 465, and column 10 is left of
    // the amount field, so this point shows the bare window.
    EXPECT_TRUE(near(window.pixelColor(10, 40), QColor(14, 75, 146), 12)) << "the textured background";
    // Row 195 is 2925 twips down, inside the bar (2760 to 3075). Column 3 is 45 twips, in the Exit
    // field; column 466 below is 6990, in the Menu field.
    const QColor exitZone = window.pixelColor(3, 195);
    EXPECT_GT(exitZone.red(), exitZone.blue()) << "the red Exit field";
    const QColor menuZone = window.pixelColor(466, 195);
    EXPECT_GT(menuZone.green(), menuZone.red()) << "the green Menu field";
    // The result text is drawn: the result box is not one flat colour.
    const QRect result = Main().resultField->geometry();
    QSet<QRgb> colours;
    // Reads one row through the middle of the box and leaves out the pixels at either end, where
    // the frame would add colours of its own. An empty box would give little more than its
    // background; the edges of drawn digits bring in further shades.
    for (int x = result.left() + 2; x < result.right() - 2; ++x)
        colours.insert(window.pixel(x, result.center().y()));
    EXPECT_GT(colours.size(), 2);
}

} // namespace
} // namespace vyx::test
