// Linked into a GUI program to time its start: when the first widget has been painted and the
// event loop is back, prints "first-frame <monotonic ns> <peak resident kB>" and ends the process.

#include <cstdio>
#include <cstdlib>
#include <ctime>

#include <sys/resource.h>

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>

namespace {

class FirstFrameProbe : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && watched->isWidgetType() && !m_painted) {
            m_painted = true;
            QTimer::singleShot(0, this, &FirstFrameProbe::report);
        }
        return false;
    }

private:
    static void report() {
        timespec now{};
        clock_gettime(CLOCK_MONOTONIC, &now);
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        std::printf("first-frame %lld %ld\n", static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec,
                    usage.ru_maxrss);
        std::fflush(stdout);
        std::_Exit(0);
    }

    bool m_painted = false;
};

void installFirstFrameProbe() {
    QCoreApplication::instance()->installEventFilter(new FirstFrameProbe(QCoreApplication::instance()));
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(installFirstFrameProbe)

#include "FirstFrameProbe.moc"
