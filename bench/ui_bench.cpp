// The windows at work, headless, on the shipped database: completing a unit name, rebuilding the
// unit tree for the largest category, a key release in the amount field up to the new result, and
// a screen reader's boxes of every character of a full field.

#include "database/database.h"
#include "platform/number.h"
#include "settings/settings.h"
#include "startup/startup.h"
#include "state/state.h"
#include "ui/browse/unittreepicker.h"
#include "ui/controls/textbox.h"
#include "ui/main/mainwindow.h"
#include "ui/windows.h"

#include <QAccessible>
#include <QApplication>
#include <QTest>
#include <benchmark/benchmark.h>

namespace vyx {
namespace {

int LargestCategory() {
    int best = 0;
    for (int c = 0; c <= State().database.categoryCount && c < kCategoryTableSize; ++c)
        if (State().database.categories[c].LastUnit - State().database.categories[c].FirstUnit >
            State().database.categories[best].LastUnit - State().database.categories[best].FirstUnit)
            best = c;
    return best;
}

void BM_Completion(benchmark::State& state) {
    ui::MainWindow& main = ui::GetMainWindow();
    main.categoryBox->ChooseEntry(LargestCategory());
    ui::TextBox& field = main.unitFields(1);
    const CategoryRecord& category = State().database.categories[LargestCategory()];
    // The prefix of the category's last unit: the scan runs through the whole range.
    const QString prefix = State().database.units[category.LastUnit].Name.left(3);
    for (auto _ : state) {
        state.PauseTiming();
        field.setText(prefix);
        state.ResumeTiming();
        emit main.unitFields(1).keyReleased(Qt::Key_A);
        benchmark::DoNotOptimize(field.text().size());
    }
    state.SetLabel(QStringLiteral("\"%1\" over %2 units")
                       .arg(prefix)
                       .arg(category.LastUnit - category.FirstUnit + 1)
                       .toStdString());
}
BENCHMARK(BM_Completion)->Unit(benchmark::kMicrosecond);

void BM_TreeRebuild(benchmark::State& state) {
    ui::MainWindow& main = ui::GetMainWindow();
    const int category = LargestCategory();
    main.categoryBox->ChooseEntry(category);
    ui::UnitTreePicker& picker =
        ui::GetUnitTreePicker(); // made when first opened; made, it follows every change
    for (auto _ : state)
        picker.ShowCategory(category);
    if (picker.tree->topLevelItemCount() == 0) state.SkipWithError("the tree was not rebuilt");
    state.SetLabel(State().database.categories[category].Name.toStdString());
}
BENCHMARK(BM_TreeRebuild)->Unit(benchmark::kMicrosecond);

void BM_KeyReleaseToResult(benchmark::State& state) {
    ui::MainWindow& main = ui::GetMainWindow();
    main.categoryBox->ChooseEntry(0);
    main.amountField->setText(QStringLiteral("1500"));
    main.unitFields(1).setText(State().database.units[State().database.categories[0].FirstUnit].Name);
    main.unitFields(2).setText(State().database.units[State().database.categories[0].FirstUnit + 1].Name);
    main.ConvertEasy(); // resolves the names once; every release then takes the fast path
    int amount = 0;
    for (auto _ : state) {
        state.PauseTiming();
        main.amountField->setText(QString::number(++amount % 1000 + 1));
        state.ResumeTiming();
        QTest::keyPress(main.amountField, Qt::Key_End);
        QTest::keyRelease(main.amountField, Qt::Key_End);
        benchmark::DoNotOptimize(main.resultField->text().size());
    }
}
BENCHMARK(BM_KeyReleaseToResult)->Unit(benchmark::kMicrosecond);

// What a client's Text.GetRangeExtents over a whole field costs: the box of each character of a
// field filled to its maximum length, with a new text each time.
void BM_CharacterBoxesOfAFullField(benchmark::State& state) {
    ui::TextBox& field = *ui::GetMainWindow().amountField;
    QAccessibleTextInterface* text = QAccessible::queryAccessibleInterface(&field)->textInterface();
    const int length = field.maxLength();
    char fill = 'a';
    for (auto _ : state) {
        state.PauseTiming();
        field.setText(QString(length, QLatin1Char(fill)));
        fill = fill == 'z' ? 'a' : static_cast<char>(fill + 1);
        state.ResumeTiming();
        QRect range;
        for (int offset = 0; offset <= length; ++offset)
            range |= text->characterRect(offset);
        benchmark::DoNotOptimize(range);
    }
    state.SetLabel(QStringLiteral("%1 characters").arg(length).toStdString());
}
BENCHMARK(BM_CharacterBoxesOfAFullField)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace vyx

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication::setDesktopSettingsAware(false);
    QApplication app(argc, argv);
    vyx::SetDecimalSeparator(QLatin1Char('.'));
    vyx::Main(); // from the program folder beside this executable, with the shipped database
    if (vyx::State().database.unitCount < 1000) {
        std::fprintf(stderr, "the shipped database did not load\n");
        return 1;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    vyx::ui::DestroyWindows();
    return 0;
}
