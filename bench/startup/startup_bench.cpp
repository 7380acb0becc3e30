// Cold start-up: starts the bare window, the text window and the program in turn, each as a new
// process, and times each from launch to its first painted frame: on the display when there is
// one, else on Qt's offscreen platform. Each is started as in four desktop sessions: a plain X
// session, as on GNOME and as on XFCE (and MATE, Cinnamon: Qt loads its GTK 3 theme there when
// it is installed) and as on KDE.
// Prints the medians and, as the programs are started interleaved, the median of each round's
// ratio to the bare window of the same session, which holds steadier than the times themselves.
// Run it inside dbus-run-session, as a desktop always has a session bus.
//
// usage: startup_bench [rounds]   (default 21; one warm-up round is not counted)

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace {

struct Subject {
    const char* name;
    const char* executable;
};

// The bare window comes first: every ratio is to it.
constexpr std::array subjects{Subject{"bare window", "startup_bare_window"},
                              Subject{"texts only", "startup_text_window"},
                              Subject{"program", "startup_program_window"}};

// The desktop a session announces; the plain session announces none.
struct Session {
    const char* name;
    const char* desktop;
};

constexpr std::array sessions{Session{"plain X", nullptr}, Session{"as on GNOME", "GNOME"},
                              Session{"as on XFCE", "XFCE"}, Session{"as on KDE", "KDE"}};

struct Sample {
    double paintMs = 0;
    double cpuMs = 0;
    double peakMiB = 0;
};

// Runs one subject to its first frame; exits the benchmark if it fails.
Sample startOnce(const std::filesystem::path& executable, const Session& session) {
    int pipeFds[2];
    // Only the writing end is the subject's.
    if (pipe(pipeFds) != 0 || fcntl(pipeFds[0], F_SETFD, FD_CLOEXEC) != 0) {
        std::perror("pipe");
        std::exit(1);
    }
    std::vector<std::string> environment;
    for (char** variable = environ; *variable != nullptr; ++variable) {
        if (std::strncmp(*variable, "XDG_CURRENT_DESKTOP=", 20) != 0) {
            environment.emplace_back(*variable);
        }
    }
    if (session.desktop != nullptr) {
        environment.push_back(std::string("XDG_CURRENT_DESKTOP=") + session.desktop);
    }
    environment.push_back("ZORVENT_BENCH_FD=" + std::to_string(pipeFds[1]));
    if (std::getenv("QT_QPA_PLATFORM") == nullptr && std::getenv("DISPLAY") == nullptr &&
        std::getenv("WAYLAND_DISPLAY") == nullptr) {
        environment.emplace_back("QT_QPA_PLATFORM=offscreen");
    }
    std::vector<char*> envp;
    for (std::string& variable : environment) {
        envp.push_back(variable.data());
    }
    envp.push_back(nullptr);
    std::string path = executable.string();
    char* argv[] = {path.data(), nullptr};
    // The subjects' own messages would bury the table.
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&quiet, STDERR_FILENO, "/dev/null", O_WRONLY, 0);

    const auto launched = std::chrono::steady_clock::now();
    pid_t pid = 0;
    const int spawnError = posix_spawn(&pid, path.c_str(), &quiet, nullptr, argv, envp.data());
    posix_spawn_file_actions_destroy(&quiet);
    if (spawnError != 0) {
        std::fprintf(stderr, "%s: %s\n", path.c_str(), std::strerror(spawnError));
        std::exit(1);
    }
    close(pipeFds[1]);
    char report[64] = {};
    const ssize_t length = read(pipeFds[0], report, sizeof report - 1);
    const auto painted = std::chrono::steady_clock::now();
    close(pipeFds[0]);
    int status = 0;
    waitpid(pid, &status, 0);

    long long cpuNs = 0;
    long long peakKiB = 0;
    if (length <= 0 || std::sscanf(report, "%lld %lld", &cpuNs, &peakKiB) != 2 ||
        !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "%s: no first frame reported\n", path.c_str());
        std::exit(1);
    }
    return {std::chrono::duration<double, std::milli>(painted - launched).count(), cpuNs / 1e6,
            peakKiB / 1024.0};
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 != 0 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

}  // namespace

int main(int argc, char* argv[]) {
    const int rounds = argc > 1 ? std::atoi(argv[1]) : 21;
    if (rounds < 1) {
        std::fprintf(stderr, "usage: %s [rounds]\n", argv[0]);
        return 2;
    }
    const std::filesystem::path directory =
        std::filesystem::canonical("/proc/self/exe").parent_path();

    // Every subject in every session, started in turn within each round.
    struct Run {
        std::size_t subject;
        std::size_t session;
    };
    std::vector<Run> runs;
    for (std::size_t session = 0; session < sessions.size(); ++session) {
        for (std::size_t subject = 0; subject < subjects.size(); ++subject) {
            runs.push_back({subject, session});
        }
    }

    // samples[session][subject][round]
    std::array<std::array<std::vector<Sample>, subjects.size()>, sessions.size()> samples;
    for (int round = -1; round < rounds; ++round) {
        // Alternating the order cancels a drift of the machine within a round.
        for (std::size_t k = 0; k < runs.size(); ++k) {
            const Run& run = runs[round % 2 == 0 ? k : runs.size() - 1 - k];
            // A pause lets the display server finish with the last process first.
            std::this_thread::sleep_for(std::chrono::milliseconds(150));
            const Sample sample =
                startOnce(directory / subjects[run.subject].executable, sessions[run.session]);
            if (round >= 0) {
                samples[run.session][run.subject].push_back(sample);
            }
        }
    }

    const char* platform = std::getenv("QT_QPA_PLATFORM");
    std::printf("%-25s %10s %10s %16s   (medians of %d cold starts, %s)\n", "", "paint ms",
                "CPU ms", "peak RSS MiB", rounds,
                platform != nullptr                 ? platform
                : std::getenv("DISPLAY") != nullptr ? "on the display"
                                                    : "offscreen");
    for (std::size_t session = 0; session < sessions.size(); ++session) {
        for (std::size_t i = 0; i < subjects.size(); ++i) {
            std::vector<double> paint, cpu, peak;
            for (const Sample& sample : samples[session][i]) {
                paint.push_back(sample.paintMs);
                cpu.push_back(sample.cpuMs);
                peak.push_back(sample.peakMiB);
            }
            const std::string name = std::string(subjects[i].name) + ", " + sessions[session].name;
            std::printf("%-25s %10.1f %10.1f %16.1f\n", name.c_str(), median(paint), median(cpu),
                        median(peak));
        }
    }

    // The median over the rounds of one subject's ratio to another, in one session.
    const auto printRatio = [&](std::size_t session, std::size_t subject, std::size_t reference) {
        std::vector<double> paint, cpu, peak;
        for (int round = 0; round < rounds; ++round) {
            const Sample& base = samples[session][reference][round];
            const Sample& sample = samples[session][subject][round];
            paint.push_back(sample.paintMs / base.paintMs);
            cpu.push_back(sample.cpuMs / base.cpuMs);
            peak.push_back(sample.peakMiB / base.peakMiB);
        }
        const std::string name = std::string(subjects[subject].name) + " / " +
                                 subjects[reference].name + ", " + sessions[session].name;
        std::printf("%-37s paint %.2f   CPU %.2f   peak RSS %.2f\n", name.c_str(), median(paint),
                    median(cpu), median(peak));
    };
    std::printf("\nratios (median of the rounds' ratios, each within one session):\n");
    for (std::size_t session = 0; session < sessions.size(); ++session) {
        printRatio(session, 1, 0);
        printRatio(session, 2, 0);
        printRatio(session, 2, 1);
    }
    return 0;
}
