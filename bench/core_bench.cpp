// One recompute of each page, as a step of a spinner or a pick triggers it.

#include <benchmark/benchmark.h>

#include "calc/output_voltage_page.h"
#include "calc/resistor_page.h"

namespace {

void outputVoltagePagePick(benchmark::State& state) {
    calc::OutputVoltagePage page;
    page.multiplierChanged(1, ",");
    int entry = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(page.baseChanged(entry, ","));
        entry = (entry + 1) % static_cast<int>(calc::baseTable.size());
    }
}
BENCHMARK(outputVoltagePagePick);

void resistorPageStep(benchmark::State& state) {
    int n = 126;
    for (auto _ : state) {
        const calc::DigitPositions positions{n / 1000, n / 100 % 10, n / 10 % 10, n % 10};
        benchmark::DoNotOptimize(calc::recomputeResistorPage(positions, ","));
        n = n == 2999 ? 126 : n + 1;
    }
}
BENCHMARK(resistorPageStep);

}  // namespace

BENCHMARK_MAIN();
