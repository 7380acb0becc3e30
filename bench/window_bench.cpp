// Building the window and rendering its first frame offscreen, beside a bare window of the same
// size built in the same run; the ratio of the two is what the user feels at start-up.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QPixmap>
#include <QWidget>
#include <cstdio>
#include <map>
#include <string>

#include "app/application.h"
#include "ui/main_window.h"

namespace {

class BareWindow : public QWidget {
public:
    BareWindow() { setFixedSize(792, 566); }
};

template <typename Window>
void firstFrame(benchmark::State& state) {
    for (auto _ : state) {
        Window window;
        window.show();
        benchmark::DoNotOptimize(window.grab());
    }
}
BENCHMARK(firstFrame<BareWindow>)->Name("bare window")->Unit(benchmark::kMillisecond);
BENCHMARK(firstFrame<MainWindow>)->Name("program")->Unit(benchmark::kMillisecond);

// Prints the usual table, then the ratio of the two windows' times.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            seconds[run.benchmark_name()] = run.GetAdjustedRealTime();
        }
    }

    void Finalize() override {
        ConsoleReporter::Finalize();
        if (seconds.count("bare window") != 0 && seconds.count("program") != 0) {
            std::printf("program / bare window: %.2f\n",
                        seconds["program"] / seconds["bare window"]);
        }
    }

private:
    std::map<std::string, double> seconds;
};

}  // namespace

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication application(argc, argv);
    // As the program starts: without the application's font the window would load a second
    // font family.
    setUpApplication(application);
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
