#include "EventLoop.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QThread>
#include <QThreadPool>

#include "platform/ui/Application.h"

bool processEventsUntil(const std::function<bool()>& condition, int limitMs) {
    QDeadlineTimer deadline(limitMs);
    while (!condition()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(1);
    }
    return true;
}

void processEventsFor(int ms) {
    QDeadlineTimer deadline(ms);
    while (!deadline.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(1);
    }
}

bool processEventsUntilExchangesEnd() {
    if (!processEventsUntil([] { return !ui::Application::shared().isNetworkActivityIndicatorVisible(); }))
        return false;
    QThreadPool::globalInstance()->waitForDone();
    QCoreApplication::processEvents();
    return true;
}
