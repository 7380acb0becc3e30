// Linked into each start-up subject: once the program's first window has painted its first
// frame, reports the process's CPU time (all threads, ended ones included) and peak memory to the
// file descriptor named by ZORVENT_BENCH_FD, then quits.

#include <unistd.h>
#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <ctime>

namespace {

long long processCpuNanoseconds() {
    timespec cpu{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &cpu);
    return cpu.tv_sec * 1'000'000'000LL + cpu.tv_nsec;
}

long long peakMemoryKiB() {
    QFile status("/proc/self/status");
    if (!status.open(QIODevice::ReadOnly)) {
        return -1;
    }
    for (QByteArray line = status.readLine(); !line.isEmpty(); line = status.readLine()) {
        if (line.startsWith("VmHWM:")) {
            return line.mid(6).trimmed().split(' ').first().toLongLong();
        }
    }
    return -1;
}

class FirstFrameReporter : public QObject {
public:
    explicit FirstFrameReporter(int fd) : fd(fd) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* widget = qobject_cast<QWidget*>(watched);
        if (event->type() == QEvent::Paint && widget != nullptr && widget->isWindow()) {
            QCoreApplication::instance()->removeEventFilter(this);
            // Queued, so that the frame is finished and flushed before it counts.
            QTimer::singleShot(0, this, [this] { report(); });
        }
        return false;
    }

private:
    void report() {
        char line[64];
        const int length = std::snprintf(line, sizeof line, "%lld %lld\n", processCpuNanoseconds(),
                                         peakMemoryKiB());
        if (write(fd, line, static_cast<size_t>(length)) != length) {
            std::perror("first frame report");
        }
        QCoreApplication::quit();
    }

    int fd;
};

void watchForFirstFrame() {
    bool isNumber = false;
    const int fd = qEnvironmentVariableIntValue("ZORVENT_BENCH_FD", &isNumber);
    if (isNumber) {
        QCoreApplication::instance()->installEventFilter(
            new FirstFrameReporter(fd));  // lives as long as the process
    }
}

}  // namespace

// Runs as soon as the application object exists, whoever creates it.
Q_COREAPP_STARTUP_FUNCTION(watchForFirstFrame)
