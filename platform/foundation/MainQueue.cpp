/*
 * Posts functions as queued calls on the application object, so each one runs on its thread once
 * control returns to the event loop; the context form checks, at run time, whether its context
 * still exists.
 */
#include "MainQueue.h"

#include <QCoreApplication>
#include <QPointer>
#include <QThread>

namespace foundation {

void MainQueue::async(QObject* context, std::function<void()> fn) {
    QPointer<QObject> guard(context);
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [guard, fn = std::move(fn)] {
            if (guard)
                fn();
        },
        Qt::QueuedConnection);
}

void MainQueue::async(std::function<void()> fn) {
    QMetaObject::invokeMethod(QCoreApplication::instance(), std::move(fn), Qt::QueuedConnection);
}

bool MainQueue::isMainThread() {
    return QCoreApplication::instance() && QThread::currentThread() == QCoreApplication::instance()->thread();
}

} // namespace foundation
