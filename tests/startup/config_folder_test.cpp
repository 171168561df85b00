// The user's configuration folder, and the starts that have none: nothing is written at the
// filesystem's root or below the current folder, and the user is told without a wait.

#include "settings/settings.h"
#include "startup/first_start.h"
#include "startup/startup.h"
#include "state/state.h"
#include "support/window_fixture.h"
#include "ui/auxiliary/optionsdialog.h"
#include "ui/auxiliary/welcomewindow.h"
#include "ui/controls/timer.h"
#include "ui/main/bottombar.h"
#include "ui/windows.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

namespace vyx::test {
namespace {

using namespace vyx::ui;

// Sets HOME and XDG_CONFIG_HOME for a test (nullptr unsets) and puts HOME back afterwards; the
// fixture puts XDG_CONFIG_HOME back.
class Environment {
public:
    Environment() : home_(qgetenv("HOME")), hadHome_(qEnvironmentVariableIsSet("HOME")) {}
    ~Environment() {
        if (hadHome_)
            qputenv("HOME", home_);
        else
            qunsetenv("HOME");
    }
    Environment(const Environment&) = delete;
    Environment& operator=(const Environment&) = delete;
    static void Set(const char* xdgConfigHome, const char* home) {
        for (const auto& [name, value] :
             {std::pair{"XDG_CONFIG_HOME", xdgConfigHome}, std::pair{"HOME", home}}) {
            if (value)
                qputenv(name, value);
            else
                qunsetenv(name);
        }
    }

private:
    QByteArray home_;
    bool hadHome_;
};

class ConfigFolderTest : public WindowTest {
protected:
    ~ConfigFolderTest() override { SetFirstStartMark(nullptr); }
    Environment environment;
};

TEST_F(ConfigFolderTest, OnlyAnAbsoluteFolderOtherThanTheRootServes) {
    const struct {
        const char* xdgConfigHome;
        const char* home;
        const char* expected;
    } cases[] = {
        {"/cfg", "/home/u", "/cfg/vyx-unit-converter/"},
        {"/cfg", nullptr, "/cfg/vyx-unit-converter/"},
        {nullptr, "/home/u", "/home/u/.config/vyx-unit-converter/"},
        {"", "/home/u/", "/home/u/.config/vyx-unit-converter/"},
        // A relative XDG_CONFIG_HOME is ignored.
        {"relative/cfg", "/home/u", "/home/u/.config/vyx-unit-converter/"},
        {"relative/cfg", nullptr, ""},
        {nullptr, nullptr, ""},
        {nullptr, "", ""},
        {nullptr, "/", ""},
        {nullptr, "//", ""},
        {nullptr, "relative/home", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.xdgConfigHome ? c.xdgConfigHome : "(unset)") << " "
                                        << (c.home ? c.home : "(unset)"));
        Environment::Set(c.xdgConfigHome, c.home);
        EXPECT_EQ(UserConfigFolder(), QString::fromLatin1(c.expected));
        EXPECT_EQ(FirstStartMark::DefaultPath().isEmpty(), *c.expected == '\0');
    }
}

// Without a configuration folder a start neither waits for a click (no message box, which the
// scripted boxes would fail on, and no welcome window) nor writes anything of the user's there;
// the status line's report ends with what is lost, and OK in the Options dialog says why the
// settings could not be saved where they cannot. A portable copy in a folder it may write keeps
// its settings beside the program and loses only the welcome's mark. A configuration folder that is
// named but cannot be made or written costs the same, and is told the same.
TEST_F(ConfigFolderTest, WithoutAFolderNoStartWaitsAndTheReportTellsWhatIsLost) {
    const QString welcomeSkipped = QStringLiteral("No configuration folder: the welcome is skipped");
    const QString settingsLost = QStringLiteral("No configuration folder: settings cannot be saved");
    const QString unsaved = QStringLiteral("If you have made any changes, they will be used in the next "
                                           "conversion. They could not be saved, however: ");
    const QString next = QStringLiteral(" (neither XDG_CONFIG_HOME nor HOME names one), so Unit Converter "
                                        "will start with its old settings next time.");
    const QString saved = QStringLiteral(
        "If you have made any changes, they will be used in the next conversion. If you have changed the "
        "startup-value, it will be used next time you start Unit Converter.");
    const QString program = QDir(folder.Path()).absolutePath();
    const QString beside = QDir::toNativeSeparators(folder.Path() + QStringLiteral("Qorb4.ini"));
    folder.Write(QStringLiteral("not-a-folder"), "");
    const QByteArray underAFile = QFile::encodeName(folder.Path() + QStringLiteral("not-a-folder/config"));
    const struct {
        const char* what;
        const char* xdgConfigHome;
        const char* home;
        bool installed;
        bool folderReadOnly;
        QString notice; // empty: the report ends as usual
        QString afterOk;
        bool keptBeside;
    } cases[] = {
        {"a portable copy in a folder it may write", nullptr, "/", false, false, welcomeSkipped, saved, true},
        {"an installed copy", "relative", nullptr, true, false, settingsLost,
         unsaved +
             QStringLiteral("an installed copy keeps your settings in your configuration folder, and "
                            "there is none") +
             next,
         false},
        {"a portable copy in a folder it may not write", nullptr, "", false, true, settingsLost,
         unsaved + QStringLiteral("the settings file ") + beside +
             QStringLiteral(
                 " cannot be written, and there is no configuration folder to keep your own copy in") +
             next,
         false},
        {"a configuration folder that cannot be made", underAFile.constData(), "/", false, false,
         welcomeSkipped, saved, true},
        {"an installed copy whose configuration folder cannot be made", underAFile.constData(), "/", true,
         false, settingsLost,
         unsaved + QStringLiteral("the settings file ") +
             QDir::toNativeSeparators(QString::fromLocal8Bit(underAFile) +
                                      QStringLiteral("/vyx-unit-converter/Qorb4.ini")) +
             QStringLiteral(
                 " cannot be written, so Unit Converter will start with its old settings next time."),
         false},
    };
    const bool rootHadOne = QFileInfo::exists(QStringLiteral("/.config/vyx-unit-converter"));
    WriteSampleDatabase();
    SetProgramFolderForTesting(program);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        folder.Write(QStringLiteral("Qorb4.ini"), "[main]\r\ndecimals=3\r\n");
        Environment::Set(c.xdgConfigHome, c.home);
        const FirstStartMark mark(FirstStartMark::DefaultPath());
        const auto readOnly = QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::ExeGroup |
                              QFile::ReadOther | QFile::ExeOther;
        ASSERT_TRUE(!c.folderReadOnly || QFile::setPermissions(program, readOnly));
        for (int start = 1; start <= 2; ++start) {
            SCOPED_TRACE(start);
            DestroyWindows();
            ResetState();
            State().settings.installedCopy = c.installed;
            // A welcome shown in spite of all would wait for a click: it is closed, and counted.
            bool welcomed = false;
            WhenModal([&] {
                if (!WelcomeWindowExists() || !GetWelcomeWindow().isVisible()) return;
                welcomed = true;
                emit GetWelcomeWindow().closeButton->clicked();
            });
            SetFirstStartMark(&mark);
            vyx::Main();
            Pump();
            EXPECT_FALSE(welcomed);
            EXPECT_TRUE(boxes.shown.isEmpty());
            EXPECT_TRUE(GetMainWindow().isVisible());
            EXPECT_EQ(State().settings.decimals, 3) << "the settings beside the program are read";

            // The report, tick by tick: the notice is its last word and stays.
            Timer& report = *GetMainWindow().bottomBar->reportTimer;
            QStringList seen;
            for (int tick = 0; tick < 8 && report.Enabled(); ++tick) {
                emit report.ticked();
                seen << Status();
            }
            EXPECT_FALSE(report.Enabled());
            QStringList ending{QStringLiteral("Have a nice day!")};
            if (!c.notice.isEmpty()) ending << c.notice;
            EXPECT_EQ(seen.mid(seen.size() - ending.size()), ending);
            EXPECT_EQ(seen.size(), 4 + ending.size());
        }

        // The user's own OK is answered with a box: it says what became of the settings.
        OptionsDialog& options = GetOptionsDialog();
        options.show();
        QTest::mouseClick(&options.formatButtons(1), Qt::LeftButton);
        boxes.Expect(MsgResult::Ok);
        QTest::mouseClick(options.okButton, Qt::LeftButton);
        ASSERT_EQ(boxes.shown.size(), 1);
        EXPECT_EQ(boxes.Texts().front(), c.afterOk);
        boxes.Clear();
        EXPECT_EQ(State().settings.resultType, 1) << "applied all the same";
        EXPECT_EQ(folder.Read(QStringLiteral("Qorb4.ini")).contains("resulttype=1"), c.keptBeside);

        QFile::setPermissions(program, QFile::permissions(program) | QFile::WriteOwner);
        EXPECT_FALSE(QFileInfo::exists(folder.Path() + QStringLiteral("relative")));
        EXPECT_FALSE(QFileInfo::exists(folder.Path() + QStringLiteral("vyx-unit-converter")));
        EXPECT_FALSE(QFileInfo::exists(QString::fromLocal8Bit(underAFile)));
    }
    EXPECT_EQ(QFileInfo::exists(QStringLiteral("/.config/vyx-unit-converter")), rootHadOne);
}

// A copy whose folder cannot be written keeps its settings in the user's folder: without one, OK
// applies the choices and says that they can be kept neither beside the program nor there.
TEST_F(ConfigFolderTest, WithoutAFolderAnInstalledCopySaysItCannotSave) {
    WriteSampleDatabase();
    Environment::Set("relative", nullptr);
    const QString program = QDir(folder.Path()).absolutePath();
    ASSERT_TRUE(QFile::setPermissions(program, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup |
                                                   QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther));
    RunMain();
    OptionsDialog& options = GetOptionsDialog();
    options.show();
    QTest::mouseClick(&options.formatButtons(1), Qt::LeftButton);
    boxes.Expect(MsgResult::Ok);
    QTest::mouseClick(options.okButton, Qt::LeftButton);
    QFile::setPermissions(program, QFile::permissions(program) | QFile::WriteOwner);
    ASSERT_EQ(boxes.shown.size(), 1);
    EXPECT_TRUE(boxes.Texts().front().contains(
        QStringLiteral(" cannot be written, and there is no configuration folder to keep your own copy in")));
    EXPECT_EQ(State().settings.resultType, 1) << "applied all the same";
    EXPECT_FALSE(QFileInfo::exists(folder.Path() + QStringLiteral("relative")));
    EXPECT_FALSE(QFileInfo::exists(folder.Path() + QStringLiteral("Qorb4.ini")));
}

} // namespace
} // namespace vyx::test
