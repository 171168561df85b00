// The Options dialog: the decimals box, OK, Cancel and the settings file.

#include "database/database.h"
#include "platform/profile.h"
#include "settings/settings.h"
#include "state/state.h"
#include "support/window_fixture.h"
#include "ui/auxiliary/optionsdialog.h"
#include "ui/main/mainwindow.h"
#include "ui/main/sidemenu.h"
#include "ui/windows.h"

#include <QDir>
#include <QFile>
#include <QFontMetrics>
#include <QImage>
#include <QTest>
#include <cmath>
#include <unistd.h>

namespace vyx::test {
namespace {

using namespace vyx::ui;

// The text expected when the save worked and went to the file beside the program. A save into the
// user's configuration folder adds a sentence naming that file, and a failed save has a wording of
// its own, so those tests build their text themselves.
const QString kSavedMessage =
    QStringLiteral("If you have made any changes, they will be used in the next conversion. If you have "
                   "changed the startup-value, it will be used next time you start Unit Converter.");

// Drives the dialog through real mouse and key events, then checks three results: the live
// settings in State(), the bytes of the settings file and the messages shown. A test calls Start
// once; a table of cases calls Restart for each row, so that no choice carries over from the row
// before.
class OptionsTest : public WindowTest {
protected:
    // The write hook is set through a free function and does not belong to the fixture. The hooks
    // set below capture local variables by reference, so one left in place would be called after
    // those variables are gone.
    ~OptionsTest() override { SetWriteFaultForTesting(nullptr); }

    // Starts the program with a settings file, or none, and opens the dialog.
    OptionsDialog& Start(const QByteArray& settings = QByteArray()) {
        // The database and the settings file must be in the folder before RunMain, because that is
        // where the start-up reads them.
        WriteSampleDatabase();
        // Null, not empty, means "no file": an empty but non-null array would still write a
        // settings file, with nothing in it.
        if (!settings.isNull()) folder.Write(QStringLiteral("Qorb4.ini"), settings);
        RunMain();
        OptionsDialog& options = GetOptionsDialog();
        options.show();
        return options;
    }

    // Starts afresh, for a table of cases.
    OptionsDialog& Restart(const QByteArray& settings) {
        // The files in the folder stay between cases. A non-null argument overwrites the last
        // case's settings file, while a null one would let the program start with whatever the
        // last case saved.
        DestroyWindows();
        ResetState();
        return Start(settings);
    }

    // With all text selected, the first key replaces it and the others are typed behind that key.
    // The box therefore passes through each intermediate text ("9", then "99") and is never empty
    // on the way, which matters because an empty box is turned into 15.
    static void Retype(TextBox* box, const char* text) {
        box->setFocus();
        box->selectAll();
        QTest::keyClicks(box, QString::fromLatin1(text));
    }

    // Clicks OK and expects the one message.
    void ClickOk(OptionsDialog& options, const QString& message = kSavedMessage) {
        // The answer has to be arranged before the click, because the message appears and is
        // answered while the click is still being handled.
        boxes.Expect(MsgResult::Ok);
        QTest::mouseClick(options.okButton, Qt::LeftButton);
        // The lines below read shown[0], so a missing message must stop here. ASSERT leaves this
        // helper only: the calling test runs on, with the boxes not cleared.
        ASSERT_EQ(boxes.shown.size(), 1);
        EXPECT_EQ(boxes.shown[0].text, message);
        EXPECT_EQ(boxes.shown[0].buttons, MsgButtons::Ok);
        EXPECT_EQ(boxes.shown[0].title, QStringLiteral("Vyx Unit Converter"));
        // Forgets this message, so that a second ClickOk in the same test counts from zero again.
        boxes.Clear();
    }
};

// Every control where designed, all of them inside the dialog: OK and Cancel at the bottom too,
// and every option's caption drawn whole. The right column's two headings reach 30 twips past the
// dialog's right edge as designed, beyond the end of their words.
TEST_F(OptionsTest, EveryControlStandsWhereDesignedAndCanBeSeen) {
    // Started without a settings file. That does not matter for the positions, but it keeps the
    // test independent of any saved choice.
    OptionsDialog& w = Start();
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Options"));
    EXPECT_EQ(w.minimumSize(), w.maximumSize()) << "fixed border";
    ExpectLaidOut(w, {{w.titlePicture, "title", 1560, 120, 1710, 465},
                      {w.formatHeading, "format heading", 0, 720, 2535, 255},
                      {w.decimalsHeading, "decimals heading", 2400, 720, 2535, 255, kUnderEdge},
                      {w.formatPanel, "format panel", 360, 1200, 1935, 975},
                      {w.decimalsField, "decimals field", 3360, 1080, 615, 285},
                      {w.startHeading, "start heading", 2400, 1440, 2535, 255, kUnderEdge},
                      {w.startStylePanel, "start style panel", 2640, 1680, 2175, 735},
                      {w.okButton, "OK", 1320, 2640, 1065, 315},
                      {w.cancelButton, "Cancel", 2520, 2640, 1065, 315},
                      // Inside the format panel, at 360, 1200 in the dialog.
                      {&w.formatButtons(0), "Normal button", 0, 0, 255, 255},
                      {&w.choiceCaptions(0), "Normal caption", 360, 0, 1575, 255},
                      {&w.formatButtons(1), "Scientific button", 0, 360, 255, 255},
                      {&w.choiceCaptions(1), "Scientific caption", 360, 360, 1575, 255},
                      {&w.formatButtons(2), "Thousand separators button", 0, 720, 255, 255},
                      {&w.choiceCaptions(2), "Thousand separators caption", 360, 720, 1575, 255},
                      // Inside the start style panel.
                      {&w.startStyleButtons(0), "Easy style button", 240, 120, 255, 255},
                      {&w.choiceCaptions(3), "Easy style caption", 600, 120, 1575, 255},
                      {&w.startStyleButtons(1), "Advanced style button", 240, 480, 255, 255},
                      {&w.choiceCaptions(4), "Advanced style caption", 600, 480, 1575, 255}});
    // The gap left of OK must equal the gap right of Cancel. In twips, Cancel ends at 2520 + 1065
    // = 3585 and the dialog is 4905 wide, which leaves 1320, just where OK begins.
    EXPECT_EQ(w.okButton->x(), w.width() - (w.cancelButton->x() + w.cancelButton->width()))
        << "OK and Cancel centred";
    // The order is that of choiceCaptions, which runs on across both panels: 0 to 2 belong to the
    // format, 3 and 4 to the start style. The button arrays, in contrast, count from 0 in each
    // panel.
    const char* captions[] = {"Normal", "Scientific", "Thousand separators", "Easy style", "Advanced style"};
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(captions[i]);
        const Label& label = w.choiceCaptions(i);
        EXPECT_EQ(label.text(), QString::fromLatin1(captions[i]));
        // The room is taken from the contents rectangle, so a frame or margin of the label does
        // not count as space for the words.
        EXPECT_LE(QFontMetrics(label.PaintFont()).horizontalAdvance(label.text()),
                  label.contentsRect().width());
    }
}

// The white rules and the divider between the format and the decimals show at every scale factor
// a desktop may set, where a pen along a widget's edge can fall between the device's pixels.
TEST_F(OptionsTest, TheRulesShowAtEveryScale) {
    // Renders the dialog into an image at each scale and looks for white pixels in a short strip
    // laid across the middle of each rule. One hit is enough, as the exact pixel a line lands on
    // depends on rounding.
    OptionsDialog& options = Start();
    // A rule has no thickness here: a width of 0 marks an upright line and a height of 0 a level
    // one. The divider, for example, runs down from 720 to 2400 twips.
    const struct {
        const char* what;
        QRect line; // in pixels at scale 1
    } rules[] = {{"divider", Pixels(2445, 720, 0, 2400 - 720)},
                 {"top rule", Pixels(120, 645, 4800 - 120, 0)},
                 {"bottom rule", Pixels(120, 2520, 4800 - 120, 0)}};
    for (const qreal scale : {1.0, 1.25, 1.5, 2.0}) {
        // The image has the device's pixels, so it grows with the scale, while the device pixel
        // ratio lets render() go on drawing in the dialog's own coordinates. Without the ratio the
        // dialog would fill only part of the larger image, at scale 1.
        QImage image((QSizeF(options.size()) * scale).toSize(), QImage::Format_RGB32);
        image.setDevicePixelRatio(scale);
        // Black, so that a pixel render() leaves untouched cannot be taken for part of a white
        // rule.
        image.fill(Qt::black);
        options.render(&image);
        for (const auto& rule : rules) {
            SCOPED_TRACE(testing::Message() << rule.what << " at " << scale);
            // Across the rule's middle, a pixel either side of where it falls.
            const QPointF middle = QRectF(rule.line).center() * scale;
            // Decides the direction of the scan, which must cross the rule: along x for the
            // divider, along y for the two level rules.
            const bool upright = rule.line.width() == 0;
            int white = 0;
            // Starts two pixels before the computed place and ends 2 + scale behind it, the scale
            // cut to a whole number. At 1.5 that is -2 to 3, at 2.0 it is -2 to 4, which leaves
            // room for a line that is thicker on a finer device.
            for (int d = -2; d <= 2 + static_cast<int>(scale); ++d) {
                const QPoint at =
                    upright ? QPoint(static_cast<int>(middle.x()) + d, static_cast<int>(middle.y()))
                            : QPoint(static_cast<int>(middle.x()), static_cast<int>(middle.y()) + d);
                // Only full white counts. A line blended into its surroundings because it falls
                // between two pixels gives a greyer colour and is not accepted.
                if (image.rect().contains(at) && image.pixelColor(at) == QColor(Qt::white)) ++white;
            }
            EXPECT_GE(white, 1);
        }
    }
}

// The box starts at 2, the value used when there is no settings file. Refused keys beep and leave
// the text alone; a digit that makes the number too large is accepted silently and the text
// corrected instead.
TEST_F(OptionsTest, AnythingButDigitsAndBackspaceBeepsAndIsDropped) {
    OptionsDialog& options = Start();
    options.decimalsField->setFocus();
    // Puts the cursor behind the text without selecting it, so that the 1 typed below makes 21 and
    // does not replace the 2.
    options.decimalsField->end(false);
    QTest::keyClicks(options.decimalsField, QStringLiteral("a,.- Z"));
    // One beep for each of the six characters, the space included.
    EXPECT_EQ(desktop.beeps, 6);
    EXPECT_EQ(options.decimalsField->text(), QStringLiteral("2"));
    QTest::keyClick(options.decimalsField, Qt::Key_Escape);
    EXPECT_EQ(desktop.beeps, 7);
    QTest::keyClick(options.decimalsField, Qt::Key_1);
    EXPECT_EQ(options.decimalsField->text(), QStringLiteral("15")) << "21 is too many";
    EXPECT_EQ(desktop.beeps, 7) << "digits pass without a beep";
}

// The two ends are corrected differently: 0 goes up to 1, but an emptied box becomes 15, as does
// anything above 15. The correction comes with each change of the text, not when the user leaves
// the box or presses OK.
TEST_F(OptionsTest, TheBoxKeepsWithinOneToFifteen) {
    const struct {
        const char* start;
        const char* typed; // typed behind the text, or "<" for Backspace, "=x" to retype all
        const char* expected;
    } cases[] = {
        {"2", "<", "15"},   // the last digit deleted
        {"12", "<", "1"},   // 12 → 1 stays
        {"7", "=0", "1"},   // the whole text replaced by 0
        {"1", "2", "12"},   // 12 is kept
        {"1", "6", "15"},   // 16 is too many
        {"1", "5", "15"},   // 15 is the most
        {"3", "=99", "15"}, // 9 then 99 → 15
    };
    OptionsDialog& options = Start();
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.start) + " + " + c.typed);
        // The start texts all lie within 1 to 15, so setting them changes nothing by itself and
        // the result comes from the key alone.
        options.decimalsField->setText(QString::fromLatin1(c.start));
        options.decimalsField->setFocus();
        options.decimalsField->end(false);
        // The first character of typed selects the action. For "=99" the pointer moves one on, so
        // that the box receives "99" without the sign.
        if (c.typed[0] == '<')
            QTest::keyClick(options.decimalsField, Qt::Key_Backspace);
        else if (c.typed[0] == '=')
            Retype(options.decimalsField, c.typed + 1);
        else
            QTest::keyClicks(options.decimalsField, QString::fromLatin1(c.typed));
        EXPECT_EQ(options.decimalsField->text(), QString::fromLatin1(c.expected));
    }
    // Counted over all the cases together: neither Backspace nor a corrected number beeps.
    EXPECT_EQ(desktop.beeps, 0);
    // The value 1 is in range, so the text is not rewritten as "1": the check looks at the number
    // and touches the text only when the number is out of range.
    options.decimalsField->setText(QStringLiteral("01"));
    EXPECT_EQ(options.decimalsField->text(), QStringLiteral("01")) << "leading zeros stay";
    options.decimalsField->setText(QStringLiteral("40"));
    EXPECT_EQ(options.decimalsField->text(), QStringLiteral("15"))
        << "a text set by the program is kept in range too";
}

// The file has a comment, a foreign key and a second section with a resulttype of its own. Saving
// must change decimals where it stands, add the two missing keys at the end of [main], not of the
// file, and leave resulttype=9 in [other] alone.
TEST_F(OptionsTest, ScientificFourAdvancedIsAppliedAndWrittenInOrder) {
    OptionsDialog& options = Start(
        CrLfLines({"; notes of the user", "[main]", "decimals=2", "colour=blue", "[other]", "resulttype=9"}));
    QTest::mouseClick(&options.formatButtons(1), Qt::LeftButton);
    Retype(options.decimalsField, "4");
    QTest::mouseClick(&options.startStyleButtons(1), Qt::LeftButton);
    EXPECT_TRUE(options.formatButtons(1).isChecked()) << "the two groups choose independently";
    EXPECT_FALSE(options.formatButtons(0).isChecked());
    EXPECT_FALSE(options.startStyleButtons(0).isChecked());

    ClickOk(options);
    EXPECT_FALSE(options.isVisible());
    EXPECT_EQ(State().settings.resultType, 1);
    EXPECT_EQ(State().settings.decimals, 4);
    // The pattern has one sign fewer than there are decimals: 4 gives "###", 2 gives "#" and 6
    // gives "#####".
    EXPECT_EQ(State().settings.decimalPattern, QStringLiteral("###"));
    EXPECT_EQ(folder.Read(QStringLiteral("Qorb4.ini")),
              CrLfLines({"; notes of the user", "[main]", "decimals=4", "colour=blue", "startadvanced=1",
                         "resulttype=1", "[other]", "resulttype=9"}));
    MainWindow& main = GetMainWindow();
    // startadvanced=1 was written above but is read at the next start. isHidden() asks whether the
    // panel itself was hidden, so the answer does not depend on whether the main window is
    // showing.
    EXPECT_TRUE(main.advancedPanel->isHidden()) << "the running program keeps its style";
    EXPECT_TRUE(GetSideMenu().styleItems(0).isChecked());
}

// Return is neither a digit nor Backspace, yet it must not beep as Escape does: the box passes it
// on as OK. ClickOk cannot be used here because it presses the button.
TEST_F(OptionsTest, EnterConfirmsLikeOk) {
    OptionsDialog& options = Start();
    QTest::mouseClick(&options.formatButtons(2), Qt::LeftButton);
    Retype(options.decimalsField, "7");
    boxes.Expect(MsgResult::Ok);
    QTest::keyClick(options.decimalsField, Qt::Key_Return);
    EXPECT_EQ(boxes.Texts(), QStringList{kSavedMessage});
    EXPECT_EQ(options.decimalsField->text(), QStringLiteral("7")) << "Enter inserts nothing";
    EXPECT_FALSE(options.isVisible());
    EXPECT_EQ(State().settings.resultType, 2);
    EXPECT_EQ(State().settings.decimals, 7);
    // A file made from nothing has bare line feeds, whereas an existing file with CR LF keeps
    // them, as the other tests show.
    EXPECT_EQ(folder.Read(QStringLiteral("Qorb4.ini")),
              QByteArray("[main]\ndecimals=7\nstartadvanced=0\nresulttype=2\n"));
    EXPECT_EQ(desktop.beeps, 0);
}

// Dismissing the dialog leaves State() and the disk alone but does not put the controls back. The
// changed choices wait in the hidden dialog, and a later OK applies them.
TEST_F(OptionsTest, CancelAndTheCloseBoxOnlyHide) {
    OptionsDialog& options = Start();
    QTest::mouseClick(&options.formatButtons(1), Qt::LeftButton);
    Retype(options.decimalsField, "9");
    QTest::mouseClick(&options.startStyleButtons(1), Qt::LeftButton);
    QTest::mouseClick(options.cancelButton, Qt::LeftButton);
    EXPECT_FALSE(options.isVisible());
    EXPECT_EQ(State().settings.resultType, 0);
    EXPECT_EQ(State().settings.decimals, 2);
    EXPECT_EQ(State().settings.decimalPattern, QStringLiteral("#"));
    // The program was started without a file, so one found here could only have come from the
    // dismissed dialog.
    EXPECT_FALSE(folder.Exists(QStringLiteral("Qorb4.ini")));

    options.show();
    EXPECT_TRUE(options.formatButtons(1).isChecked()) << "the next opening shows the changed choices";
    EXPECT_EQ(options.decimalsField->text(), QStringLiteral("9"));
    EXPECT_TRUE(options.startStyleButtons(1).isChecked());
    options.close();
    EXPECT_FALSE(options.isVisible());
    // The reference is used again below, so closing must hide the dialog and not destroy it.
    EXPECT_EQ(&GetOptionsDialog(), &options) << "the close box keeps the dialog";
    EXPECT_TRUE(options.formatButtons(1).isChecked());
    EXPECT_EQ(State().settings.resultType, 0);

    // Nothing is chosen or typed after this opening: OK applies Scientific and 9 decimals, which
    // have outlasted both Cancel and the close box.
    options.show();
    ClickOk(options);
    EXPECT_EQ(State().settings.resultType, 1);
    EXPECT_EQ(State().settings.decimals, 9);
}

// Pressing OK without touching a control writes back what the dialog shows. Keys already in the
// file keep their places and missing ones follow in the order decimals, startadvanced, resulttype,
// so resulttype=7 stays first and the other two come after it. As there is no button for 7, none
// is checked and the value passes through unchanged.
TEST_F(OptionsTest, ValuesFromTheSettingsFileAreWrittenBack) {
    const struct {
        const char* settings;
        int decimals, resultType;
        const char* written;
    } cases[] = {
        // Decimals 0 shows as 1; OK makes it 1.
        {"decimals=0", 1, 0, "decimals=1\r\nstartadvanced=0\r\nresulttype=0\r\n"},
        // No format chosen: the odd result type is kept and written.
        {"resulttype=7", 2, 7, "resulttype=7\r\ndecimals=2\r\nstartadvanced=0\r\n"},
        // 40 shows as 15 and is confirmed as 15.
        {"decimals=40\r\nstartadvanced=1", 15, 0, "decimals=15\r\nstartadvanced=1\r\nresulttype=0\r\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.settings);
        DestroyWindows();
        ResetState();
        // Has to come before Start, since any message about these odd values would appear during
        // the start-up. Clearing the boxes afterwards leaves OK's own message as the one counted.
        boxes.AllowAny();
        OptionsDialog& options = Start(QByteArray("[main]\r\n") + c.settings + "\r\n");
        boxes.Clear();
        QTest::mouseClick(options.okButton, Qt::LeftButton);
        EXPECT_EQ(boxes.Texts(), QStringList{kSavedMessage});
        EXPECT_EQ(State().settings.decimals, c.decimals);
        EXPECT_EQ(State().settings.resultType, c.resultType);
        EXPECT_EQ(folder.Read(QStringLiteral("Qorb4.ini")), QByteArray("[main]\r\n") + c.written);
    }
}

// A settings file that cannot be written: the choices apply for this run, the message says they
// were not saved and where, and the old file is left as it was.
TEST_F(OptionsTest, UnwritableSettingsFile) {
    const QByteArray old = CrLfLines({"[main]", "decimals=3", "resulttype=0"});
    // Each write goes through these four steps, and failing at any of them must look the same to
    // the user and on the disk.
    for (WriteStep failing :
         {WriteStep::CreateTemporary, WriteStep::WriteData, WriteStep::Flush, WriteStep::Replace}) {
        SCOPED_TRACE(static_cast<int>(failing));
        OptionsDialog& options = Restart(old);
        int attempts = 0;
        // Set after Restart, so that the start-up runs undisturbed. Returning true makes the step
        // fail; each CreateTemporary marks the beginning of one more write, which is how attempts
        // counts them.
        SetWriteFaultForTesting([&](WriteStep step) {
            if (step == WriteStep::CreateTemporary) ++attempts;
            return step == failing;
        });
        QTest::mouseClick(&options.formatButtons(2), Qt::LeftButton);
        Retype(options.decimalsField, "6");
        ClickOk(options, QStringLiteral("If you have made any changes, they will be used in the next "
                                        "conversion. They could not be saved, however: the settings file ") +
                             State().settings.path +
                             QStringLiteral(" cannot be written, so Unit Converter will start with its old "
                                            "settings next time."));
        // Must be gone before the loop body ends, as the hook refers to attempts and failing.
        SetWriteFaultForTesting(nullptr);
        EXPECT_FALSE(options.isVisible());
        EXPECT_EQ(State().settings.resultType, 2);
        EXPECT_EQ(State().settings.decimals, 6);
        EXPECT_EQ(State().settings.decimalPattern, QStringLiteral("#####"));
        EXPECT_EQ(attempts, 1) << "no further write after the first failure";
        EXPECT_EQ(folder.Read(QStringLiteral("Qorb4.ini")), old);
        // The filter keeps any name that contains "Qorb4", hidden files included, so a temporary
        // file named after the settings file would appear in the list.
        EXPECT_EQ(QDir(folder.Path()).entryList(QDir::Files | QDir::Hidden).filter(QStringLiteral("Qorb4")),
                  QStringList{QStringLiteral("Qorb4.ini")})
            << "no temporary file is left behind";
    }
}

// A save that fails at any step of any of its file replacements leaves the old file or the whole
// new one: never new decimals beside an old format and start style.
TEST_F(OptionsTest, AFailedSaveLeavesTheOldFileOrTheNewOneNeverAMix) {
    const QByteArray old = CrLfLines({"[main]", "decimals=3", "startadvanced=0", "resulttype=0"});
    const QByteArray saved = CrLfLines({"[main]", "decimals=6", "startadvanced=1", "resulttype=2"});
    // Three settings are saved, so a save that replaced the file once per setting would leave a
    // mix when the second or third replacement failed. If the save needs fewer replacements, the
    // chosen one is never reached, the save succeeds and the file equals saved; that is why both
    // results are accepted.
    for (int replacement : {1, 2, 3}) {
        for (WriteStep failing :
             {WriteStep::CreateTemporary, WriteStep::WriteData, WriteStep::Flush, WriteStep::Replace}) {
            SCOPED_TRACE(testing::Message() << "replacement " << replacement << ", step " << int(failing));
            OptionsDialog& options = Restart(old);
            int started = 0;
            SetWriteFaultForTesting([&](WriteStep step) {
                // Counted before the comparison below, so that the CreateTemporary step of the
                // chosen replacement can itself be made to fail.
                if (step == WriteStep::CreateTemporary) ++started;
                return started == replacement && step == failing;
            });
            QTest::mouseClick(&options.formatButtons(2), Qt::LeftButton);
            QTest::mouseClick(&options.startStyleButtons(1), Qt::LeftButton);
            Retype(options.decimalsField, "6");
            // ClickOk is not used because the wording depends on whether the chosen failure was
            // reached; one message is expected either way.
            boxes.Expect(MsgResult::Ok);
            QTest::mouseClick(options.okButton, Qt::LeftButton);
            SetWriteFaultForTesting(nullptr);
            const QByteArray now = folder.Read(QStringLiteral("Qorb4.ini"));
            EXPECT_TRUE(now == old || now == saved) << now.toStdString();
            EXPECT_EQ(boxes.shown.size(), 1);
            boxes.Clear();
        }
    }
}

// Where the settings file lives: beside a program whose folder the user may write, otherwise in
// the user's configuration folder, starting from the program folder's file.

const QString kIni = QStringLiteral("Qorb4.ini");
// Relative to the configuration folder. Both names are joined to Path() by plain concatenation,
// which relies on that path ending in a separator.
const QString kUserIni = QStringLiteral("vyx-unit-converter/Qorb4.ini");

// An administrator's default beside the program, with a key and a section of its own.
const QByteArray kAdminFile =
    CrLfLines({"; set up for everyone", "[main]", "decimals=4", "colour=blue", "[other]", "resulttype=9"});
// What OK makes of it with Scientific and 6 decimals.
const QByteArray kAdminFileSaved = CrLfLines({"; set up for everyone", "[main]", "decimals=6", "colour=blue",
                                              "startadvanced=0", "resulttype=1", "[other]", "resulttype=9"});

// The execute bits stay set, because without them the files inside a folder could not be opened
// even for reading.
constexpr QFile::Permissions kReadOnly = QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup |
                                         QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther;
constexpr QFile::Permissions kWritable = kReadOnly | QFile::WriteOwner;

// Sets up the two possible homes of the settings file, the program's folder and the user's
// configuration folder, with chosen contents and permissions. The tests place the files first,
// take write permission away, and then start the program.
class SettingsHomeTest : public WindowTest {
protected:
    // This body runs before the base class is destroyed, so the folders can be written again by
    // the time anything there removes them.
    ~SettingsHomeTest() override {
        SetWriteFaultForTesting(nullptr);
        MakeWritableAgain();
    }

    // No write permission for anyone: the program leaves such a folder or file alone, as root too.
    void MakeReadOnly(const QString& path) {
        // A folder keeps its read and execute bits; a file is left with nothing but read
        // permission for its owner.
        ASSERT_TRUE(QFile::setPermissions(path, QFileInfo(path).isDir() ? kReadOnly : QFile::ReadOwner));
        madeReadOnly_.prepend(path);
    }
    void MakeWritableAgain() {
        // Files receive the same permissions as folders here, execute bits included, since the
        // list does not record which is which.
        for (const QString& path : madeReadOnly_)
            QFile::setPermissions(path, kWritable);
        madeReadOnly_.clear();
    }
    // Neither settings file, nothing read-only.
    void Clear() {
        // Comes first, because removing a file needs write permission on the folder that holds it.
        MakeWritableAgain();
        QFile::remove(folder.Path() + kIni);
        QDir(configHome.Path() + QStringLiteral("vyx-unit-converter")).removeRecursively();
    }
    static QString Dir(const ProgramFolder& f) { return QDir(f.Path()).absolutePath(); }

    // Writes no files, unlike the Restart of OptionsTest: the program is to find just what is on
    // the disk, whether placed by the test or saved by the run before.
    void Restart() {
        DestroyWindows();
        ResetState();
        RunMain();
    }

    // Scientific and 6 decimals, OK; returns the message shown.
    QString SaveScientificSix() {
        OptionsDialog& options = GetOptionsDialog();
        options.show();
        QTest::mouseClick(&options.formatButtons(1), Qt::LeftButton);
        options.decimalsField->setFocus();
        options.decimalsField->selectAll();
        QTest::keyClicks(options.decimalsField, QStringLiteral("6"));
        boxes.Expect(MsgResult::Ok);
        QTest::mouseClick(options.okButton, Qt::LeftButton);
        // ASSERT cannot be used in a function that returns a value. If no message came, value(0)
        // gives an empty string and the caller's comparison fails without reading past the end of
        // the list.
        EXPECT_EQ(boxes.shown.size(), 1);
        const QString text = boxes.Texts().value(0);
        boxes.Clear();
        return text;
    }

    QString UserIniPath() const { return configHome.Path() + kUserIni; }

private:
    // Paths that have lost their write permission, the latest first; emptied when it is given
    // back.
    QStringList madeReadOnly_;
};

// Each row runs a full round: start and read, save Scientific with 6 decimals, then start again
// and read back. decimalsRead tells which file was used: 4 is the administrator's, 7 the user's
// and 2 the built-in default.
TEST_F(SettingsHomeTest, ReadFromAndWrittenToTheRightPlace) {
    enum Home { Program, User };
    const struct {
        const char* what;
        bool folderReadOnly, fileReadOnly;
        QByteArray adminFile; // beside the program; null for none
        QByteArray userCopy;  // in the configuration folder; null for none
        int decimalsRead;
        Home written;
        QByteArray expectedWritten;
    } cases[] = {
        {"a portable copy keeps its settings beside it, whatever the user has elsewhere", false, false,
         kAdminFile, "[main]\r\ndecimals=7\r\n", 4, Program, kAdminFileSaved},
        {"read-only folder, first save: the user's copy starts as the administrator's file",
         true,
         false,
         kAdminFile,
         {},
         4,
         User,
         kAdminFileSaved},
        {"read-only folder: the user's copy wins over the administrator's", true, false, kAdminFile,
         "[main]\r\ndecimals=7\r\n[mine]\r\nx=1\r\n", 7, User,
         "[main]\r\ndecimals=6\r\nstartadvanced=0\r\nresulttype=1\r\n[mine]\r\nx=1\r\n"},
        {"a read-only file in a writable folder stays the default",
         false,
         true,
         kAdminFile,
         {},
         4,
         User,
         kAdminFileSaved},
        {"read-only folder and no file anywhere: the defaults, then a new user's copy",
         true,
         false,
         {},
         {},
         2,
         User,
         "[main]\ndecimals=6\nstartadvanced=0\nresulttype=1\n"},
    };
    WriteSampleDatabase();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Clear();
        // Both files are written before the permissions are taken away below; in a read-only
        // folder they could no longer be created.
        if (!c.adminFile.isNull()) folder.Write(kIni, c.adminFile);
        if (!c.userCopy.isNull()) configHome.Write(kUserIni, c.userCopy);
        if (c.fileReadOnly) MakeReadOnly(folder.Path() + kIni);
        if (c.folderReadOnly) MakeReadOnly(Dir(folder));

        Restart();
        EXPECT_EQ(State().settings.decimals, c.decimalsRead);
        const QString message = SaveScientificSix();
        if (c.written == Program) {
            EXPECT_EQ(message, kSavedMessage);
            EXPECT_EQ(folder.Read(kIni), c.expectedWritten);
            // In the portable case the user's file with decimals=7 must be neither used nor
            // changed.
            EXPECT_EQ(configHome.Read(kUserIni), c.userCopy);
        } else {
            EXPECT_EQ(message, kSavedMessage + QStringLiteral(" Your settings are kept in ") + UserIniPath() +
                                   QLatin1Char('.'));
            // An existing user's copy is updated by itself: its [mine] section stays, and nothing
            // from the administrator's file, such as colour=blue, is merged into it.
            EXPECT_EQ(configHome.Read(kUserIni), c.expectedWritten);
            EXPECT_EQ(folder.Read(kIni), c.adminFile) << "the program folder's file is left as it was";
            // Asked separately because a null and an empty QByteArray compare equal, so the
            // contents alone cannot tell a missing file from an empty one.
            EXPECT_EQ(folder.Exists(kIni), !c.adminFile.isNull());
        }
        EXPECT_EQ(QDir(folder.Path()).entryList(QDir::Files | QDir::Hidden).filter(kIni).size(),
                  c.adminFile.isNull() && c.written == User ? 0 : 1)
            << "no temporary file beside the program";

        // The second start has to choose the file just written. In the portable case that is the
        // program's file with 6, although the user's file still says 7; in the others the user's
        // copy with 6 goes before the administrator's 4.
        Restart();
        EXPECT_EQ(State().settings.decimals, 6) << "found again after a restart";
        EXPECT_EQ(State().settings.resultType, 1);
    }
}

// A copy built for installation leaves its folder alone even where it could write it (as root): a
// file there is the default, and the user's own copy is written and read again.
TEST_F(SettingsHomeTest, AnInstalledCopyNeverWritesBesideTheProgram) {
    WriteSampleDatabase();
    folder.Write(kIni, kAdminFile);
    // The first start reads the default, 4, and saves 6; the second saves nothing and must find 6
    // in the user's copy.
    for (const int start : {1, 2}) {
        SCOPED_TRACE(start);
        DestroyWindows();
        ResetState();
        // Belongs between these two calls: after ResetState, so that the reset cannot undo it, and
        // before RunMain, which reads the settings. The folder is left writable, so the flag alone
        // keeps the save away from it.
        State().settings.installedCopy = true;
        RunMain();
        EXPECT_EQ(State().settings.decimals, start == 1 ? 4 : 6);
        if (start == 1) {
            EXPECT_EQ(SaveScientificSix(), kSavedMessage + QStringLiteral(" Your settings are kept in ") +
                                               UserIniPath() + QLatin1Char('.'));
        }
    }
    EXPECT_EQ(folder.Read(kIni), kAdminFile);
    EXPECT_EQ(configHome.Read(kUserIni), kAdminFileSaved);
}

// The user's configuration folder cannot be written either: the choices apply for this run, the
// message names the file that could not be written, and both files stay as they were.
TEST_F(SettingsHomeTest, AnUnwritableConfigurationFolderIsToldAndLosesNothing) {
    const QByteArray userCopy = CrLfLines({"[main]", "decimals=7", "[mine]", "x=1"});
    for (bool hasUserCopy : {false, true}) {
        SCOPED_TRACE(hasUserCopy ? "with a user's copy" : "without a user's copy");
        Clear();
        WriteSampleDatabase();
        folder.Write(kIni, kAdminFile);
        if (hasUserCopy) configHome.Write(kUserIni, userCopy);
        MakeReadOnly(Dir(folder));
        Restart();
        EXPECT_EQ(State().settings.decimals, hasUserCopy ? 7 : 4);

        // With a user's copy, its own folder is locked, so the file cannot be replaced. Without
        // one, the configuration folder above it is locked, so the subfolder cannot be created in
        // the first place.
        MakeReadOnly(hasUserCopy ? configHome.Path() + QStringLiteral("vyx-unit-converter")
                                 : Dir(configHome));
        // Root may create the folder all the same; the hook refuses the file as the folder would.
        if (::geteuid() == 0)
            SetWriteFaultForTesting([](WriteStep step) { return step == WriteStep::CreateTemporary; });
        // The message names the user's path in both rounds, even when the settings were read from
        // the administrator's file, because that path is where the save was tried.
        EXPECT_EQ(
            SaveScientificSix(),
            QStringLiteral("If you have made any changes, they will be used in the next conversion. They "
                           "could not be saved, however: the settings file ") +
                UserIniPath() +
                QStringLiteral(" cannot be written, so Unit Converter will start with its old settings "
                               "next time."));
        SetWriteFaultForTesting(nullptr);
        EXPECT_EQ(State().settings.decimals, 6);
        EXPECT_EQ(State().settings.resultType, 1);
        EXPECT_EQ(folder.Read(kIni), kAdminFile);
        EXPECT_EQ(configHome.Read(kUserIni), hasUserCopy ? userCopy : QByteArray());
        // Without a user's copy, the failed save must not leave even an empty file behind.
        EXPECT_EQ(configHome.Exists(kUserIni), hasUserCopy);
    }
}

} // namespace
} // namespace vyx::test
