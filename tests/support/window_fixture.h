#pragma once
// A window test: fresh windows, empty tables, a temporary program folder with its own data files,
// scripted message boxes and a fake desktop.

#include "support/fakes.h"

#include <QByteArray>
#include <QString>
#include <functional>
#include <gtest/gtest.h>

namespace vyx {
class FirstStartMark;
}

namespace vyx::test {

// A small database: Length (metric, other and foreign units), a synonym, Temperature, Mass.
QByteArray SampleUnits();
QByteArray SampleCategories();

class UiTest : public ::testing::Test {
protected:
    UiTest();
    ~UiTest() override;

    // Sets the decimal separator of the session (',' or '.').
    void UseSeparator(char separator);
    // Writes the sample database into the program folder.
    void WriteSampleDatabase();
    // Runs the program's entry as if started from the program folder; a later start unless
    // firstStart is set.
    void RunMain(bool firstStart = false);
    // Runs an action once the next nested event loop (a modal window) is running.
    static void WhenModal(std::function<void()> action);
    // Lets pending events run.
    static void Pump(int ms = 0);

    ProgramFolder folder;
    // The user's configuration folder (XDG_CONFIG_HOME) while the test runs.
    ProgramFolder configHome;
    ScriptedMessageBoxes boxes;
    FakeDesktop desktop;
    QString markPath;

private:
    QByteArray savedConfigHome_;
};

} // namespace vyx::test
