// A soak over the whole program: random key presses, clicks and category changes on the main
// window in both styles, both pickers, the side menu, the Options dialog and the small windows,
// with every message box answered at random. Nothing may crash, and between any two events the
// tags, the slots and the captions must still tell one story.

#include "database/database.h"
#include "engine/convert.h"
#include "settings/settings.h"
#include "state/state.h"
#include "support/window_fixture.h"
#include "ui/auxiliary/aboutwindow.h"
#include "ui/auxiliary/downloadwindow.h"
#include "ui/auxiliary/optionsdialog.h"
#include "ui/browse/encyclopedia.h"
#include "ui/browse/unitlistpicker.h"
#include "ui/browse/unittreepicker.h"
#include "ui/main/mainwindow.h"
#include "ui/main/sidemenu.h"
#include "ui/main/sidemenu_layout.h"
#include "ui/windows.h"

#include <QApplication>
#include <QFile>
#include <QListWidget>
#include <QMouseEvent>
#include <QTest>
#include <QTreeWidget>
#include <deque>
#include <iostream>
#include <random>

namespace vyx::test {
namespace {

using namespace vyx::ui;

// About half a minute under the sanitizers, a few seconds without.
constexpr int kEvents = 20000;
// With a fixed seed the generator gives the same numbers in each run, so a failure can be
// repeated. Adding or removing a single draw anywhere shifts all the events after it.
constexpr std::uint32_t kSeed = 20240815;

// Answers every box at random and never blocks.
class RandomBoxes final : public MessageBoxService {
public:
    // Registers itself as the message box service for as long as it lives. It holds the generator
    // by reference, so the generator must outlive it, and its answers come from the same sequence
    // as the events.
    explicit RandomBoxes(std::mt19937& random) : random_(random) { SetMessageBoxService(this); }
    ~RandomBoxes() override { SetMessageBoxService(nullptr); }
    // The destructor clears the service, so the end of a copy would unregister the original.
    RandomBoxes(const RandomBoxes&) = delete;
    RandomBoxes& operator=(const RandomBoxes&) = delete;

    // A box with only an OK button takes no draw. Any other set of buttons is answered with Yes or
    // No, at even odds.
    MsgResult Show(const MsgRequest& request) override {
        ++shown;
        if (request.buttons == MsgButtons::Ok) return MsgResult::Ok;
        return random_() % 2 ? MsgResult::Yes : MsgResult::No;
    }
    int shown = 0;

private:
    std::mt19937& random_;
};

// Drives the program one user action at a time. Start runs it on the shipped data, Step picks a
// window by what is visible and acts on it, and Disagreement then compares the shared state with
// what the windows show. Below is the source of the choices made here, and Log keeps the trail
// that a failure prints.
class SoakTest : public WindowTest {
protected:
    void Start() {
        QFile units(QStringLiteral(VYX_DATA_DIR "/file1.dat"));
        QFile categories(QStringLiteral(VYX_DATA_DIR "/file2.dat"));
        ASSERT_TRUE(units.open(QIODevice::ReadOnly) && categories.open(QIODevice::ReadOnly));
        // Both files must be in the test folder before RunMain starts the program.
        folder.Write(QStringLiteral("file1.dat"), units.readAll());
        folder.Write(QStringLiteral("file2.dat"), categories.readAll());
        RunMain();
        // The side menu's popups are answered here: an item at random, or none as by Escape.
        GetSideMenu().popupMenu = [this](QMenu* menu, int, int) {
            const QList<QAction*> items = menu->actions();
            // One more than the number of items, so that the highest draw means none. With 3 items
            // the draw is 0 to 3, and 3 triggers nothing.
            const int choice = Below(static_cast<int>(items.size()) + 1);
            Log(QStringLiteral("menu %1: item %2").arg(menu->title()).arg(choice));
            if (choice < items.size()) items[choice]->trigger();
        };
        Activate(GetMainWindow());
    }

    // Gives 0 to n - 1. For n of 0 or less it gives 0 without a draw, so a caller that uses the
    // result as an index must rule out an empty list itself. The remainder is used instead of a
    // standard distribution, whose results may differ between libraries.
    int Below(int n) { return n > 0 ? static_cast<int>(random_() % static_cast<std::uint32_t>(n)) : 0; }
    // Chance(30) is true for the draws 0 to 29 out of 0 to 99.
    bool Chance(int percent) { return Below(100) < percent; }

    void Log(const QString& what) {
        log_.push_back(what);
        // Keeps the last 40 lines, enough to show what led to a failure without storing the whole
        // run.
        if (log_.size() > 40) log_.pop_front();
    }
    // Oldest line first, so the last line printed is the latest logged action.
    std::string Recent() const {
        std::string text;
        for (const QString& line : log_)
            text += "  " + line.toStdString() + "\n";
        return text;
    }

    static void Activate(QWidget& window) {
        window.show();
        window.activateWindow();
        // Delivers the activation before the caller goes on, since the next step asks which window
        // is active.
        Pump();
    }
    // Lets posted events run, the deletion of windows closed by their close box included.
    static void Settle() {
        Pump();
        // Qt holds deferred deletions back until control returns to a suitable event loop, so they
        // are requested by type. Otherwise closed windows could linger between steps.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // A window the opener showed and meant to activate; the offscreen platform does not always
    // pass the activation on.
    static void TakeActivation(QWidget& window) {
        // Does nothing for a hidden or already active window, so callers can use it after a click
        // that may not have opened anything.
        if (window.isVisible() && !window.isActiveWindow()) Activate(window);
    }

    // The visible windows of a type; at most one of each exists.
    template <class W> static W* Shown() {
        // Hidden windows are passed over. The pointer is good for the current step only, because
        // Settle may delete a window that was closed.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* window = qobject_cast<W*>(w); window && window->isVisible()) return window;
        return nullptr;
    }

    // A click at a point of the control, by default its centre.
    void Click(QWidget& w, Qt::MouseButton button = Qt::LeftButton, QPoint at = QPoint(-1, -1)) {
        // Only x is tested: a negative x means the centre, whatever y is.
        QTest::mouseClick(&w, button, {}, at.x() < 0 ? w.rect().center() : at);
    }
    // The platform's order of events: a click, then the second press as a double click.
    static void DoubleClick(QWidget& w, QPoint at) {
        QTest::mouseClick(&w, Qt::LeftButton, {}, at);
        QTest::mouseDClick(&w, Qt::LeftButton, {}, at);
        // Ends the second press, so the control is not left with the button down.
        QTest::mouseRelease(&w, Qt::LeftButton, {}, at);
    }
    // An entry chosen from a combo box's open list.
    static void ChooseFromList(ComboBox& box, int index) {
        // Qt emits activated only for a choice by the user and not for setCurrentIndex, so the
        // signal is sent by hand. Both calls work on a disabled box too, which the caller has to
        // rule out.
        box.setCurrentIndex(index);
        emit box.activated(index);
    }
    void MoveOver(QWidget& w, QPoint at) {
        // No button is held, so this is a hover and not a drag.
        QMouseEvent move(QEvent::MouseMove, at, w.mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QApplication::sendEvent(&w, &move);
    }

    // One character as the keyboard delivers it; the names hold characters beyond ASCII.
    static void TypeCharacter(QWidget& field, QChar c) {
        // Printable ASCII can go through the plain key click. Others need their text sent along:
        // "å" goes with its code 229 as the key, while a character from 256 up goes with
        // Key_unknown and is carried by the text alone.
        if (c.unicode() >= 32 && c.unicode() < 127)
            QTest::keyClick(&field, c.toLatin1());
        else
            QTest::sendKeyEvent(QTest::Click, &field,
                                c.unicode() < 256 ? Qt::Key(c.unicode()) : Qt::Key_unknown, QString(c),
                                Qt::NoModifier);
    }

    // Keys a user types into the amount fields, editing keys and shortcuts included.
    void TypeAny(QWidget& field, const QString& typable) {
        field.setFocus();
        // Draws 0 to 3 are editing keys, and the other eight of twelve type one character.
        // `typable` must not be empty, and its characters must fit Latin-1.
        switch (Below(12)) {
        case 0:
            QTest::keyClick(&field, Qt::Key_Backspace);
            break;
        case 1:
            QTest::keyClick(&field, Qt::Key_Return);
            break;
        case 2: {
            const Qt::Key moves[] = {Qt::Key_Left, Qt::Key_Right, Qt::Key_Home, Qt::Key_End, Qt::Key_Delete};
            // Shift with a cursor key extends the selection, so a later key may replace several
            // characters at once.
            QTest::keyClick(&field, moves[Below(5)], Chance(30) ? Qt::ShiftModifier : Qt::NoModifier);
            break;
        }
        case 3: {
            const Qt::Key shortcuts[] = {Qt::Key_A, Qt::Key_C, Qt::Key_V, Qt::Key_X, Qt::Key_Z};
            // A paste inserts whatever an earlier copy or cut left on the clipboard.
            QTest::keyClick(&field, shortcuts[Below(5)], Qt::ControlModifier);
            break;
        }
        default:
            QTest::keyClick(&field, typable.at(Below(static_cast<int>(typable.size()))).toLatin1());
        }
    }

    // A whole amount at once: expressions, long numbers and the texts that begin one.
    void TypeAmount(TextBox& field) {
        // Besides plain numbers there are divisions by zero such as 4/(2-2), a power that
        // overflows (9^9^9), a root with no real value, unfinished texts such as "(1" and "-,",
        // and numbers with too many commas.
        static const char* const amounts[] = {
            "12",      "2+3*4",    "-(2+3)*4",
            "1/0",     "9^9^9",    "(1",
            "2 3",     ",5",       "-,",
            "1e308",   "0,0001",   "1.5",
            "-",       "99999999", "3^-2",
            "1,2,3",   "((2))",    "1-1",
            "4/(2-2)", "0^-1",     "(-8)^0.5",
            "1e-5",    "x",        "",
            "1000000", "7",        "123456789012345678",
        };
        field.setFocus();
        // The typed text replaces the old one. The empty entry sends no key, so the old text
        // stays.
        field.selectAll();
        // There are 27 entries, so the draw is 0 to 27, and 27 stands for the long number of 200
        // to 399 nines. From 309 digits on such a number exceeds the largest double, about
        // 1.8e308.
        const int which = Below(std::size(amounts) + 1);
        QString text;
        if (which < static_cast<int>(std::size(amounts)))
            text = QString::fromLatin1(amounts[which]);
        else
            text = QString(200 + Below(200), QLatin1Char('9')); // beyond a double
        Log(QStringLiteral("amount %1 into %2").arg(text.left(20), field.objectName()));
        QTest::keyClicks(&field, text);
        // Without Return the amount stays unconfirmed, and the next step meets the field in that
        // state.
        if (Chance(70)) QTest::keyClick(&field, Qt::Key_Return);
    }

    // The first letters of a unit of the category shown, as a user begins a name.
    void TypeUnitName(TextBox& field) {
        const int category = GetMainWindow().categoryBox->currentIndex();
        field.setFocus();
        // Without the selection the letters are added to the text already in the field.
        if (Chance(40)) field.selectAll();
        // The box gives -1 when nothing is chosen, which must not index the table.
        if (category < 0 || category > State().database.categoryCount) return;
        const CategoryRecord& c = State().database.categories[static_cast<size_t>(category)];
        // LastUnit is part of the range, hence the + 1: for units 10 to 14 the draw is 0 to 4.
        const int unit = c.FirstUnit + Below(c.LastUnit - c.FirstUnit + 1);
        const QString name = UnitAt(unit).Name;
        // Half the time the whole name, otherwise its first 1 to 5 characters. left() returns the
        // whole name when it is shorter than that.
        const QString typed = Chance(50) ? name : name.left(1 + Below(5));
        Log(QStringLiteral("unit %1 into %2").arg(typed, field.objectName()));
        for (QChar ch : typed)
            TypeCharacter(field, ch);
        if (Chance(40)) QTest::keyClick(&field, Qt::Key_Return);
    }

    void MainWindowStep() {
        MainWindow& main = GetMainWindow();
        if (!main.isActiveWindow()) Activate(main);
        const bool advanced = main.advancedPanel->isVisible();
        // Cases 0 to 5 are common to both styles, and the rest go to the step of the current
        // style: 5 of 11 draws in the advanced style and 7 of 13 in the easy one.
        switch (Below(advanced ? 11 : 13)) {
        case 0: { // the bottom bar: Exit, status, Help, Menu
            // Any point along the bar, the gaps between its fields included.
            const int x = Below(main.bottomBar->width());
            Log(QStringLiteral("bottom bar at %1 twips").arg(Tw(x)));
            if (Chance(30))
                MoveOver(*main.bottomBar, QPoint(x, 5));
            else
                Click(*main.bottomBar, Qt::LeftButton, QPoint(x, 5));
            TakeActivation(GetSideMenu());
            break;
        }
        case 1:
            Log(QStringLiteral("status line"));
            Chance(50) ? Click(*main.bottomBar->statusLine)
                       : MoveOver(*main.bottomBar->statusLine, QPoint(3, 3));
            if (AboutWindow* about = Shown<AboutWindow>()) TakeActivation(*about);
            break;
        case 2:
            Log(QStringLiteral("category information"));
            Click(*main.categoryInfoButton);
            if (Encyclopedia* info = Shown<Encyclopedia>()) TakeActivation(*info);
            break;
        case 3:
            Log(QStringLiteral("start-up report tick"));
            // The tick is sent directly, so the run does not wait for the timer.
            emit main.bottomBar->reportTimer->ticked();
            break;
        case 4:
            MoveOver(main, QPoint(Below(main.width()), Below(main.height())));
            break;
        case 5: // the Menu field of the bottom bar
            Log(QStringLiteral("menu field"));
            // Aims at 6000 to 6999 twips, so the menu opens far more often than by the random
            // points of case 0.
            Click(*main.bottomBar, Qt::LeftButton, QPoint(Px(6000 + Below(1000)), 5));
            TakeActivation(GetSideMenu());
            break;
        default:
            advanced ? AdvancedStep(main) : EasyStep(main);
        }
    }

    void EasyStep(MainWindow& main) {
        // A new category empties the fields, so it comes less often than the typing it undoes.
        switch (Below(10)) {
        case 0:
            if (Chance(50)) { // the category box, by keys as a user walks through it
                // Keys go through the box's own handling, whereas the other branch jumps to any
                // entry, the current one included.
                const Qt::Key keys[] = {Qt::Key_Down, Qt::Key_Up, Qt::Key_Home, Qt::Key_End,
                                        Qt::Key_PageDown};
                const Qt::Key key = keys[Below(5)];
                Log(QStringLiteral("category key %1").arg(key));
                main.categoryBox->setFocus();
                QTest::keyClick(main.categoryBox, key);
            } else { // a category chosen from the open list
                const int index = Below(main.categoryBox->count());
                Log(QStringLiteral("category %1").arg(index));
                ChooseFromList(*main.categoryBox, index);
            }
            break;
        case 1:
        case 2:
            Log(QStringLiteral("key in From"));
            TypeAny(*main.amountField, QStringLiteral("0123456789,.-+*/^() eEx"));
            break;
        case 3:
            TypeAmount(*main.amountField);
            break;
        case 4: {
            const int n = 1 + Below(2);
            // Fields 1 and 2 are the ones Disagreement compares with the units they hold.
            Log(QStringLiteral("key in unit field %1").arg(n));
            TypeAny(main.unitFields(n), QStringLiteral("abcdefghijklmnopqrstuvwxyzAZ ,.'/-0"));
            break;
        }
        case 5:
        case 6:
            TypeUnitName(main.unitFields(1 + Below(2)));
            break;
        case 7:
            Log(QStringLiteral("key in Result"));
            // Disagreement does not read the result field, so the point here is that typing into
            // it leaves the rest of the state consistent.
            TypeAny(*main.resultField, QStringLiteral("0123x"));
            break;
        default: { // a down arrow opens the tree picker
            // Buttons 3 and 4 are the two that Disagreement expects to be enabled once the tree
            // picker is closed.
            const int button = 3 + Below(2);
            Log(QStringLiteral("tree button %1").arg(button));
            Click(main.treeButtons(button));
            TakeActivation(GetUnitTreePicker());
        }
        }
    }

    void AdvancedStep(MainWindow& main) {
        // Drawn before the case is known, so each advanced step uses this draw even when it types
        // an amount.
        const int place = Below(8);
        switch (Below(7)) {
        case 0:
        case 1:
            Log(QStringLiteral("key in the advanced amount"));
            TypeAny(*main.advancedPanel->amountField, QStringLiteral("0123456789,.-x"));
            break;
        case 2:
            Log(QStringLiteral("unit label %1 hover").arg(place));
            MoveOver(main.advancedPanel->unitLabels(place), QPoint(2, 2));
            break;
        case 3: {
            const Qt::MouseButton buttons[] = {Qt::RightButton, Qt::MiddleButton};
            const Qt::MouseButton button = buttons[Below(2)];
            Log(QStringLiteral("unit label %1 button %2").arg(place).arg(int(button)));
            Click(main.advancedPanel->unitLabels(place), button);
            break;
        }
        // Three draws in seven, because a left click is the way to the list picker.
        default:
            Log(QStringLiteral("unit label %1 left").arg(place));
            Click(main.advancedPanel->unitLabels(place));
            TakeActivation(GetUnitListPicker());
        }
    }

    void TreePickerStep(UnitTreePicker& picker) {
        QTreeWidget& tree = *picker.tree;
        QList<QTreeWidgetItem*> nodes;
        for (int i = 0; i < tree.topLevelItemCount(); ++i) {
            QTreeWidgetItem* group = tree.topLevelItem(i);
            nodes << group;
            // Children of a collapsed group have no place on the screen to click, so only those of
            // expanded groups are candidates.
            if (group->isExpanded())
                for (int k = 0; k < group->childCount(); ++k)
                    nodes << group->child(k);
        }
        // An empty tree gives no node, and the click cases below then do nothing.
        QTreeWidgetItem* node = nodes.isEmpty() ? nullptr : nodes[Below(static_cast<int>(nodes.size()))];
        switch (Below(8)) {
        case 0:
        case 1:
        case 2:
            if (!node) break;
            Log(QStringLiteral("tree click %1").arg(node->text(0)));
            // Scroll first: the rectangle is in viewport coordinates, and the centre of a row out
            // of sight would miss the viewport.
            tree.scrollToItem(node);
            Click(*tree.viewport(), Qt::LeftButton, tree.visualItemRect(node).center());
            break;
        case 3: {
            if (!node) break;
            Log(QStringLiteral("tree double click %1").arg(node->text(0)));
            tree.scrollToItem(node);
            DoubleClick(*tree.viewport(), tree.visualItemRect(node).center());
            break;
        }
        case 4: {
            const Qt::Key keys[] = {Qt::Key_Down, Qt::Key_Up,     Qt::Key_Right,
                                    Qt::Key_Left, Qt::Key_Return, Qt::Key_Escape};
            const Qt::Key key = keys[Below(6)];
            Log(QStringLiteral("tree key %1").arg(key));
            // The keys act on the current node, not on the node drawn above.
            tree.setFocus();
            QTest::keyClick(&tree, key);
            break;
        }
        case 5:
            Log(QStringLiteral("tree info"));
            Click(picker.pictureButtons(0));
            if (Encyclopedia* info = Shown<Encyclopedia>()) TakeActivation(*info);
            break;
        case 6:
            Log(QStringLiteral("tree close"));
            Click(picker.pictureButtons(2));
            break;
        default:
            Log(QStringLiteral("tree left by a click elsewhere"));
            Activate(GetMainWindow());
        }
    }

    void ListPickerStep(UnitListPicker& picker) {
        QListWidget& list = *picker.unitList;
        switch (Below(6)) {
        case 0:
        case 1: {
            // ChooseFromList sets the index directly and would get through to a disabled box,
            // which a user cannot do.
            if (!picker.categoryBox->isEnabled()) break;
            const int index = Below(picker.categoryBox->count());
            // With the key branch below, the logged index is only the draw; the box moves one
            // entry up or down from where it is.
            Log(QStringLiteral("list category %1").arg(index));
            if (Chance(50)) {
                picker.categoryBox->setFocus();
                QTest::keyClick(picker.categoryBox, Chance(50) ? Qt::Key_Down : Qt::Key_Up);
            } else {
                ChooseFromList(*picker.categoryBox, index);
            }
            break;
        }
        case 2:
        case 3: {
            // Below(0) gives 0, and item(0) of an empty list is a null pointer.
            if (list.count() == 0) break;
            QListWidgetItem* item = list.item(Below(list.count()));
            Log(QStringLiteral("list double click %1").arg(item->text()));
            list.scrollToItem(item);
            DoubleClick(*list.viewport(), list.visualItemRect(item).center());
            break;
        }
        case 4: {
            if (list.count() == 0) break;
            QListWidgetItem* item = list.item(Below(list.count()));
            Log(QStringLiteral("list click %1").arg(item->text()));
            // The rectangle has to be taken after scrolling, as in the tree.
            list.scrollToItem(item);
            Click(*list.viewport(), Qt::LeftButton, list.visualItemRect(item).center());
            break;
        }
        default:
            Log(QStringLiteral("list left by a click elsewhere"));
            Activate(GetMainWindow());
        }
    }

    void SideMenuStep(SideMenu& menu) {
        // Mostly within one of the five fields, sometimes between them.
        const auto& items = sidemenulayout::kItems;
        const Zone& field = items[static_cast<size_t>(Below(static_cast<int>(items.size())))].zone;
        // One click in ten falls on any pixel row of the picture. The others fall within the
        // chosen zone, whose limits are in twips and whose upper limit is left out: a zone from
        // 300 to 500 gives 300 to 499, converted to pixels.
        const int y =
            Chance(10) ? Below(menu.menuPicture->height()) : Px(field.from + Below(field.to - field.from));
        Log(QStringLiteral("side menu at %1 twips").arg(Tw(y)));
        Click(*menu.menuPicture, Qt::LeftButton, QPoint(5, y));
        // The click may have opened any of these windows or none, so each is looked up and
        // activated only if it is visible.
        if (OptionsDialog* options = Shown<OptionsDialog>()) TakeActivation(*options);
        if (DownloadWindow* download = Shown<DownloadWindow>()) TakeActivation(*download);
        if (AboutWindow* about = Shown<AboutWindow>()) TakeActivation(*about);
        // The menu may already have closed by itself. If not, the user sometimes leaves it for the
        // main window.
        if (menu.isVisible() && Chance(30)) Activate(GetMainWindow());
    }

    void OptionsStep(OptionsDialog& options) {
        // Steps on other windows can come between two steps here, so the dialog may have lost the
        // activation.
        TakeActivation(options);
        switch (Below(8)) {
        case 0:
        case 1: {
            const int k = Below(3);
            Log(QStringLiteral("options format %1").arg(k));
            Click(options.formatButtons(k), Qt::LeftButton, QPoint(5, 5));
            break;
        }
        case 2: {
            const int k = Below(2);
            Log(QStringLiteral("options start style %1").arg(k));
            Click(options.startStyleButtons(k), Qt::LeftButton, QPoint(5, 5));
            break;
        }
        case 3:
        case 4:
            Log(QStringLiteral("key in the decimals"));
            // The minus sign and the letter try input that is not a plain number of decimals.
            TypeAny(*options.decimalsField, QStringLiteral("0123456789-x"));
            break;
        case 5:
            Log(QStringLiteral("options OK"));
            Click(*options.okButton);
            break;
        case 6:
            Log(QStringLiteral("options Cancel"));
            Click(*options.cancelButton);
            break;
        default:
            Log(QStringLiteral("options close box"));
            // Takes the path of the window's close event instead of the Cancel button.
            options.close();
        }
    }

    void SmallWindowStep() {
        // One window per call, in this fixed order: with the Encyclopedia and the About window
        // both open, the Encyclopedia is handled first.
        if (Encyclopedia* info = Shown<Encyclopedia>()) {
            Log(QStringLiteral("encyclopedia closed"));
            // close() returns a bool and Click returns nothing, so the cast gives both branches of
            // the conditional the same type.
            Chance(50) ? Click(*info->closeButton) : void(info->close());
        } else if (DownloadWindow* download = Shown<DownloadWindow>()) {
            Log(QStringLiteral("download window"));
            QWidget* buttons[] = {download->closeButton, download->downloadSiteButton,
                                  download->homepageButton};
            Chance(25) ? void(download->close()) : Click(*buttons[Below(3)]);
        } else if (AboutWindow* about = Shown<AboutWindow>()) {
            Log(QStringLiteral("about closed"));
            Chance(50) ? Click(*about->okButton) : void(about->close());
        }
    }

    // One user action on one of the windows a user can see.
    void Step() {
        // The windows are looked up anew in each step, since the one before may have closed or
        // deleted them.
        UnitTreePicker* tree = Shown<UnitTreePicker>();
        UnitListPicker* list = Shown<UnitListPicker>();
        SideMenu* menu = Shown<SideMenu>();
        OptionsDialog* options = Shown<OptionsDialog>();
        const bool small = Shown<Encyclopedia>() || Shown<DownloadWindow>() || Shown<AboutWindow>();
        // One roll serves the whole chain, and an earlier window hides the later ones. With the
        // side menu and the Options dialog open, a roll of 60 goes to the menu; with the dialog
        // alone, 60 falls through to the main window. From 70 up it is the main window in any
        // case, so it gets events while other windows are open.
        const int roll = Below(100);
        if (tree && roll < 70)
            TreePickerStep(*tree);
        else if (list && roll < 70)
            ListPickerStep(*list);
        else if (menu && roll < 70)
            SideMenuStep(*menu);
        else if (options && roll < 50)
            OptionsStep(*options);
        else if (small && roll < 30)
            SmallWindowStep();
        else
            MainWindowStep();
        // Runs before the state is compared, so that posted updates and deletions have taken
        // effect.
        Settle();
    }

    // The state every window agrees on; the first disagreement, or an empty text.
    QString Disagreement() const {
        MainWindow& main = GetMainWindow();
        SideMenu& menu = GetSideMenu();
        for (int i = 0; i < 8; ++i) {
            const int unit = State().unitSlots[static_cast<size_t>(i)];
            const QString caption = main.advancedPanel->unitLabels(i).text();
            // Comes first because the slot is used below as an index into the unit table.
            if (unit < 0 || unit >= kUnitTableSize)
                return QStringLiteral("slot %1 holds %2").arg(i).arg(unit);
            // Must hold both ways: an empty slot with a unit's caption fails, and so does a held
            // unit under the unused caption.
            if ((caption == kUnusedCaption) != (unit == UNUSED_UNIT))
                return QStringLiteral("unit label %1 reads %2 over slot %3").arg(i).arg(caption).arg(unit);
            if (unit == UNUSED_UNIT) continue;
            const UnitRecord& record = State().database.units[static_cast<size_t>(unit)];
            // The label shows the abbreviation, or the full name for a unit that has none.
            if (caption != (record.Abbreviation.isEmpty() ? record.Name : record.Abbreviation))
                return QStringLiteral("unit label %1 reads %2 over unit %3").arg(i).arg(caption).arg(unit);
            // A held unit lies in the category its place names, as do the units of its pair.
            const int category = main.advancedPanel->PlaceCategory(i);
            if (category < 0 || category > State().database.categoryCount ||
                unit < State().database.categories[category].FirstUnit ||
                unit > State().database.categories[category].LastUnit)
                return QStringLiteral("unit label %1 holds unit %2 under category %3")
                    .arg(i)
                    .arg(unit)
                    .arg(category);
        }
        for (int k = 0; k < 4; ++k) {
            // Places k and k + 4 form a pair, such as 1 and 5. If either holds a unit, both must
            // name the same category; an empty pair is not compared.
            const bool held = State().unitSlots[k] != UNUSED_UNIT || State().unitSlots[k + 4] != UNUSED_UNIT;
            if (held && main.advancedPanel->PlaceCategory(k) != main.advancedPanel->PlaceCategory(k + 4))
                return QStringLiteral("places %1 and %2 name categories %3 and %4")
                    .arg(k)
                    .arg(k + 4)
                    .arg(main.advancedPanel->PlaceCategory(k))
                    .arg(main.advancedPanel->PlaceCategory(k + 4));
        }
        for (int n : {1, 2}) {
            const TextBox& field = main.unitFields(n);
            const std::optional<int> known = main.FieldUnit(n);
            // With no known unit, or with the kPickedUnit marker in place of an index, there is no
            // record to compare the text with.
            if (!known || *known == kPickedUnit) continue;
            const int unit = *known;
            const int category = main.categoryBox->currentIndex();
            // The bounds are tested before the table is read, and the order of the conditions
            // keeps a bad index out of it.
            if (unit < 0 || unit >= kUnitTableSize || State().database.units[unit].Name != field.text())
                return QStringLiteral("unit field %1 reads '%2' over unit %3")
                    .arg(n)
                    .arg(field.text())
                    .arg(unit);
            // A unit left over from the previous category would be caught here, even if its name
            // still matches the field.
            if (category < 0 || unit < State().database.categories[category].FirstUnit ||
                unit > State().database.categories[category].LastUnit)
                return QStringLiteral("unit field %1 holds unit %2 outside category %3")
                    .arg(n)
                    .arg(unit)
                    .arg(category);
        }
        const bool advanced = menu.styleItems(1).isChecked();
        // Exactly one of the two style items may be checked, so equal states are wrong whether
        // both are on or both off.
        if (menu.styleItems(0).isChecked() == advanced) return QStringLiteral("both styles or none checked");
        // isHidden tells whether the panel itself was hidden. isVisible would also be false while
        // its window is not shown.
        if (main.advancedPanel->isHidden() == advanced)
            return QStringLiteral("the panel disagrees with the style");
        if (main.categoryBox->isEnabled() == advanced)
            return QStringLiteral("the category box disagrees with the style");
        if (!GetUnitTreePicker().isVisible() &&
            !(main.treeButtons(3).isEnabled() && main.treeButtons(4).isEnabled()))
            return QStringLiteral("a down arrow stays disabled with the tree picker closed");
        // An empty text means agreement, which is what the test asserts after each event.
        return QString();
    }

    // Belongs to the fixture object, so each test starts from the seed again. The message box
    // answers draw from it too.
    std::mt19937 random_{kSeed};
    std::deque<QString> log_;
};

TEST_F(SoakTest, RandomEventsLeaveTheWindowsInAgreement) {
    // Created before Start, so that boxes raised during start-up are answered as well. It is
    // destroyed before the fixture and so never outlives the generator it refers to.
    RandomBoxes answers(random_);
    Start();
    // Declared outside the loop because the summary prints it.
    int event = 0;
    for (; event < kEvents; ++event) {
        Step();
        // Checked after each single event, so a failure names the event that caused it and not one
        // long after.
        const QString disagreement = Disagreement();
        ASSERT_TRUE(disagreement.isEmpty())
            << "after event " << event << ": " << disagreement.toStdString() << "\nlast events:\n"
            << Recent();
        // With the main window gone, the remaining events would no longer exercise the program as
        // a user would.
        ASSERT_TRUE(GetMainWindow().isVisible()) << "the main window closed at event " << event << "\n"
                                                 << Recent();
    }
    // The counts show whether the run reached message boxes and links at all, since a run that
    // raised none would pass just the same.
    std::cout << "soak: " << event << " events, " << answers.shown << " message boxes, "
              << desktop.links.size() << " links\n";
}

} // namespace
} // namespace vyx::test
