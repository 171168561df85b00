// The user's configuration folder, and the starts that have none: nothing is written at the
// filesystem's root or below the current folder, and the user is told once a start.

#include "settings/settings.h"
#include "startup/first_start.h"
#include "startup/startup.h"
#include "state/state.h"
#include "support/window_fixture.h"
#include "ui/auxiliary/optionsdialog.h"
#include "ui/auxiliary/welcomewindow.h"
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

TEST_F(ConfigFolderTest, WithoutAFolderEveryStartGreetsAndSaysOnceThatNothingIsKept) {
    WriteSampleDatabase();
    Environment::Set(nullptr, "/");
    const FirstStartMark nowhere(FirstStartMark::DefaultPath());
    ASSERT_TRUE(nowhere.Path().isEmpty());
    QString program = folder.Path();
    program.chop(1);
    SetProgramFolderForTesting(program);
    const bool rootHadOne = QFileInfo::exists(QStringLiteral("/.config/vyx-unit-converter"));
    for (int start = 1; start <= 2; ++start) {
        SCOPED_TRACE(start);
        DestroyWindows();
        ResetState();
        bool greeted = false;
        WhenModal([&] {
            greeted = GetWelcomeWindow().isVisible();
            emit GetWelcomeWindow().closeButton->clicked();
        });
        boxes.Expect(MsgResult::Ok);
        SetFirstStartMark(&nowhere);
        vyx::Main();
        EXPECT_TRUE(greeted);
        ASSERT_EQ(boxes.shown.size(), 1);
        EXPECT_TRUE(
            boxes.Texts().front().startsWith(QStringLiteral("Your configuration folder cannot be found")));
        boxes.Clear();
    }
    EXPECT_EQ(QFileInfo::exists(QStringLiteral("/.config/vyx-unit-converter")), rootHadOne);
    EXPECT_FALSE(QFileInfo::exists(folder.Path() + QStringLiteral("vyx-unit-converter")));
}

// An installed copy keeps its settings in the user's folder: without one, OK applies the choices
// and says that there is nowhere to keep them.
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
    EXPECT_TRUE(
        boxes.Texts().front().contains(QStringLiteral("there is no configuration folder to keep them in")));
    EXPECT_EQ(State().settings.resultType, 1) << "applied all the same";
    EXPECT_FALSE(QFileInfo::exists(folder.Path() + QStringLiteral("relative")));
    EXPECT_FALSE(QFileInfo::exists(folder.Path() + QStringLiteral("Qorb4.ini")));
}

} // namespace
} // namespace vyx::test
