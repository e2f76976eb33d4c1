/*
 * Drives the GUI thread's event loop in slices of at most 10 ms with a 1 ms sleep between them,
 * ending on a condition, on a deadline, or once the network and the background queues have gone
 * quiet.
 */
#include "EventLoop.h"

#include <algorithm>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QThread>
#include <QThreadPool>

#include "platform/foundation/HttpTransfer.h"
#include "platform/ui/Application.h"
#include "platform/ui/ImageDecoder.h"

// The condition is checked before the deadline, so one that already holds returns true even with a
// limit of 0.
bool processEventsUntil(const std::function<bool()>& condition, int limitMs) {
    QDeadlineTimer deadline(limitMs);
    while (!condition()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        // The sleep keeps the loop from spinning at full speed while other threads do the work
        // being waited for.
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
    // The order matters: the pool is drained only once no exchange is in flight, and events run
    // after that, so what the pool's tasks posted to this thread is delivered too.
    QThreadPool::globalInstance()->waitForDone();
    QCoreApplication::processEvents();
    return true;
}

void finishPictureDecodes() {
    ui::ImageDecoder::backgroundQueue().waitForDone();
    QCoreApplication::processEvents();
}

bool transfersFinished(const QObject& owner) {
    const QList<foundation::HttpTransfer*> transfers = owner.findChildren<foundation::HttpTransfer*>();
    // findChildren searches recursively; an owner with no transfers counts as finished, since
    // all_of holds on an empty range.
    return std::all_of(transfers.cbegin(), transfers.cend(),
                       [](const foundation::HttpTransfer* transfer) { return transfer->isFinished(); });
}
