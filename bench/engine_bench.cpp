// The conversion in each result format and the evaluator on a long expression.

#include "database/database.h"
#include "engine/convert.h"
#include "engine/evaluator.h"
#include "platform/number.h"
#include "settings/settings.h"
#include "state/state.h"

#include <benchmark/benchmark.h>

namespace vyx {
namespace {

// Kilometres per hour into metres per second, with amounts of every size.
void SetUpSpeeds(int resultType) {
    ResetState();
    State().database.units[0].Factor = 1000; // km
    State().database.units[1].Factor = 3600; // h
    State().database.units[2].Factor = 1;    // m
    State().database.units[3].Factor = 1;    // s
    State().database.units[UNUSED_UNIT].Factor = 1;
    SetDecimalSeparator(QLatin1Char(','));
    State().settings.decimals = 5;
    State().settings.decimalPattern = MakeDecimalPattern(State().settings.decimals);
    State().settings.resultType = static_cast<std::int16_t>(resultType);
}

void BM_ConvertAndFormat(benchmark::State& state) {
    SetUpSpeeds(static_cast<int>(state.range(0)));
    const SlotArray units = {0, UNUSED_UNIT, 1, UNUSED_UNIT, 2, UNUSED_UNIT, 3, UNUSED_UNIT};
    const double amounts[] = {1234.5678, 0.000123456, 98765432109.87, -42.125, 3.0e17, 7.0};
    std::size_t i = 0;
    for (auto _ : state) {
        QString text = ConvertAndFormat(amounts[i], units);
        benchmark::DoNotOptimize(text);
        i = (i + 1) % std::size(amounts);
    }
    state.SetLabel(state.range(0) == kResultNormal       ? "Normal"
                   : state.range(0) == kResultScientific ? "Scientific"
                                                         : "Thousand separators");
}
BENCHMARK(BM_ConvertAndFormat)->Arg(kResultNormal)->Arg(kResultScientific)->Arg(kResultThousands);

void BM_Evaluate(benchmark::State& state) {
    SetDecimalSeparator(QLatin1Char('.'));
    // 40 tokens: numbers, all five operators, a unary minus and three pairs of parentheses.
    const QString expression = QStringLiteral("(1.5+2.25)*3-4/8+(6-2)^2*0.5-7+12/(3+1)-9*-0.25+10/4");
    ExpressionEvaluator eval;
    for (auto _ : state) {
        double value = eval.Evaluate(expression);
        benchmark::DoNotOptimize(value);
    }
}
BENCHMARK(BM_Evaluate);

} // namespace
} // namespace vyx
