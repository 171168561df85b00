#include "support/window_fixture.h"

#include "database/database.h"
#include "platform/errors.h"
#include "platform/number.h"
#include "settings/settings.h"
#include "startup/first_start.h"
#include "startup/startup.h"
#include "state/state.h"
#include "ui/windows.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTimer>
#include <memory>

namespace vyx::test {
namespace {
std::unique_ptr<FirstStartMark> mark;
}

QByteArray SampleUnits() {
    return CrLfLines({
        "Sample database 1",
        "metre|m|The base unit of length.|1|MS-1-",        // 0
        "kilometre|km||1000|M--1-",                        // 1
        "inch|in|1 inch = 0.0254 m exactly.|0,0254|O-E--", // 2
        "foot|ft||0,3048|O-E--",                           // 3
        "mile|mi||1609,344|O-E--",                         // 4
        "metric mile|mm||1500|U----",                      // 5
        "degree celsius|C||1|MS-C-",                       // 6
        "degree fahrenheit|F||1|O--F-",                    // 7
        "kelvin|K||1|MS-K-",                               // 8
        "kilogram|kg||1|MS-1-",                            // 9
        "pound|lb||0,45359237|O-E--",                      // 10
        "second|s||1|MS-1-",                               // 11
        "hour|h||3600|M----",                              // 12
    });
}

QByteArray SampleCategories() {
    return CrLfLines({
        "Length|0|5|Reference unit: metre.|-",
        "Distance|0|5|Length|!",
        "Temperature|6|8|How hot or cold something is.|-",
        "Mass|9|10||",
        "Time|11|12|Reference unit: second.|-",
    });
}

UiTest::UiTest() {
    ui::DestroyWindows();
    ResetState();
    ClearPendingError();
    UseSeparator(',');
    markPath = folder.Path() + QStringLiteral("config/started");
    if (qEnvironmentVariableIsSet("XDG_CONFIG_HOME")) savedConfigHome_ = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(QDir(configHome.Path()).absolutePath()));
}

UiTest::~UiTest() {
    if (savedConfigHome_.isNull())
        qunsetenv("XDG_CONFIG_HOME");
    else
        qputenv("XDG_CONFIG_HOME", savedConfigHome_);
    ui::DestroyWindows();
    SetFirstStartMark(nullptr);
    SetProgramFolderForTesting(QString());
    UseSeparator('.');
    Pump();
}

void UiTest::UseSeparator(char separator) {
    SetDecimalSeparator(QLatin1Char(separator));
}

void UiTest::WriteSampleDatabase() {
    folder.Write(QStringLiteral("file1.dat"), SampleUnits());
    folder.Write(QStringLiteral("file2.dat"), SampleCategories());
}

void UiTest::RunMain(bool firstStart) {
    if (!firstStart) folder.Write(QStringLiteral("config/started"), "1\n");
    mark = std::make_unique<FirstStartMark>(markPath);
    SetFirstStartMark(mark.get());
    QString path = folder.Path();
    path.chop(1);
    SetProgramFolderForTesting(path);
    Main();
}

void UiTest::WhenModal(std::function<void()> action) {
    QTimer::singleShot(0, qApp, [action = std::move(action)] { action(); });
}

void UiTest::Pump(int ms) {
    QElapsedTimer timer;
    timer.start();
    do {
        QApplication::processEvents(QEventLoop::AllEvents, 10);
    } while (timer.elapsed() < ms);
}

} // namespace vyx::test
