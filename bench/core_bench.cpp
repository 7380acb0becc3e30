// One intent of the user and the view the window draws in answer: a pick from a list and a step
// of a spinner, each answered with what both pages show.

#include <benchmark/benchmark.h>

#include "calc/window_model.h"

namespace {

void pickAndView(benchmark::State& state) {
    calc::WindowModel model = calc::startModel(",");
    model = calc::update(std::move(model), calc::intent::Pick{calc::Control::multiplierBox, 1});
    int entry = 0;
    for (auto _ : state) {
        model = calc::update(std::move(model), calc::intent::Pick{calc::Control::baseBox, entry});
        benchmark::DoNotOptimize(calc::view(model));
        entry = (entry + 1) % static_cast<int>(calc::baseTable.size());
    }
}
BENCHMARK(pickAndView);

// Up the hundredths and back, by turns.
void stepAndView(benchmark::State& state) {
    calc::WindowModel model = calc::startModel(",");
    int steps = 1;
    for (auto _ : state) {
        model = calc::update(std::move(model),
                             calc::intent::StepDigit{calc::Control::hundredthsSpinner, steps});
        benchmark::DoNotOptimize(calc::view(model));
        steps = -steps;
    }
}
BENCHMARK(stepAndView);

}  // namespace

BENCHMARK_MAIN();
