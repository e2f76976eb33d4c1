// From process start to the first frame painted: the app on the main menu (phone and tablet,
// the stand-in service up) beside a bare Qt Widgets window of the same size. Each program runs
// 10 times after one warm-up run; the medians are compared. Also prints each program's peak
// resident memory at that frame.

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <optional>

#include <QCoreApplication>
#include <QProcess>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QThread>

namespace {

// There are 10 timed starts per program after the warm-up. Because the count is even, the median
// taken is the upper of the two middle runs, at index 5.
constexpr int kRuns = 10;
// The app's median start may be at most 1.5 times the bare window's median start.
constexpr double kTarget = 1.5;
const QString kServicePort = QStringLiteral("5775");

qint64 monotonicNs() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    // startOnce subtracts this from the time printed in the child's first-frame line, so that line
    // must hold nanoseconds on this same monotonic clock.
    return qint64(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

struct Start {
    double ms = 0;
    long peakKb = 0;
};

// One start of the program, or nothing when it printed no first frame.
std::optional<Start> startOnce(const QString& program, const QStringList& arguments, const QString& home) {
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Each run is offscreen, so no display is needed. The XDG data, config and cache folders all
    // point at one shared temporary home.
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    for (const char* folder : {"XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME"})
        environment.insert(QString::fromLatin1(folder), home);
    process.setProcessEnvironment(environment);
    const qint64 started = monotonicNs();
    process.start(program, arguments);
    // A program still running after 30 seconds counts as no start.
    if (!process.waitForFinished(30000))
        return std::nullopt;
    // Only the last line of output is read, and it must be exactly "first-frame <ns> <kB>". For
    // example, "first-frame 5000000000 90000" with started at 4880000000 gives 120 ms and 90000
    // kB.
    const QList<QByteArray> fields = process.readAllStandardOutput().trimmed().split('\n').last().split(' ');
    if (fields.size() != 3 || fields.at(0) != "first-frame")
        return std::nullopt;
    return Start{double(fields.at(1).toLongLong() - started) / 1e6, fields.at(2).toLong()};
}

// The median of the runs after a warm-up start.
std::optional<Start> medianStart(const QString& program, const QStringList& arguments, const QString& home) {
    // The warm-up's time is discarded, but a failed warm-up fails the whole measurement, and so
    // does any later failed run.
    if (!startOnce(program, arguments, home))
        return std::nullopt;
    QList<Start> starts;
    for (int run = 0; run < kRuns; ++run) {
        const auto start = startOnce(program, arguments, home);
        if (!start)
            return std::nullopt;
        starts.append(*start);
    }
    // Runs are sorted by time only, so the peak memory reported is the median-time run's peak, not
    // a median of the peaks.
    std::sort(starts.begin(), starts.end(), [](const Start& a, const Start& b) { return a.ms < b.ms; });
    return starts.at(kRuns / 2);
}

bool waitForService() {
    for (int attempt = 0; attempt < 100; ++attempt) {
        QTcpSocket socket;
        // Each attempt tries to connect for up to 100 ms and then sleeps 50 ms, so the wait is
        // bounded at about 15 seconds over 100 attempts.
        socket.connectToHost(QStringLiteral("127.0.0.1"), kServicePort.toUShort());
        if (socket.waitForConnected(100))
            return true;
        QThread::msleep(50);
    }
    return false;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    QProcess service;
    service.start(QStringLiteral(DEVSERVER_PROGRAM), {QStringLiteral("--port"), kServicePort});
    if (!waitForService()) {
        std::printf("the stand-in service did not start on port %s\n", qPrintable(kServicePort));
        return 1;
    }
    // One temporary home serves every run of both programs, and it is removed when main returns.
    const QTemporaryDir home;
    int missed = 0;
    std::printf("%-8s %12s %12s %8s %8s %14s %14s\n", "profile", "bare window", "app", "ratio", "target",
                "bare peak kB", "app peak kB");
    for (const bool tablet : {false, true}) {
        const QStringList idiom = tablet ? QStringList{QStringLiteral("--tablet")} : QStringList{};
        const auto bare = medianStart(QStringLiteral(BARE_WINDOW_PROGRAM), idiom, home.path());
        // The app probe also gets a fixed position after the idiom flag, while the bare window
        // gets only the idiom flag.
        const auto app = medianStart(QStringLiteral(APP_PROBE_PROGRAM),
                                     idiom + QStringList{QStringLiteral("--position"), QStringLiteral("59.91,10.75")},
                                     home.path());
        if (!bare || !app) {
            std::printf("%-8s a program did not show its first frame\n", tablet ? "tablet" : "phone");
            return 1;
        }
        const double ratio = app->ms / bare->ms;
        // The bool adds 1 for each profile whose ratio is strictly above the target.
        missed += ratio > kTarget;
        std::printf("%-8s %9.1f ms %9.1f ms %7.2fx %7.1fx %14ld %14ld\n", tablet ? "tablet" : "phone", bare->ms,
                    app->ms, ratio, kTarget, bare->peakKb, app->peakKb);
    }
    service.terminate();
    service.waitForFinished();
    // The exit code is 0 when both profiles met the target and 2 when either missed. Earlier
    // returns of 1 mean the service or a program failed to start.
    return missed > 0 ? 2 : 0;
}
