/*
 * Keeps, per thread, a lazily made manager and a count of live scopes. A manager made while a
 * scope lives is deleted when the count returns to zero; any other one lasts as
 * makeUnscopedManager arranges.
 */
#include "NetworkAccess.h"

#include <QCoreApplication>
#include <QNetworkAccessManager>
#include <QPointer>
#include <QThread>

namespace foundation {

namespace {

struct ThreadNetworkAccess {
    QPointer<QNetworkAccessManager> manager;
    int scopes = 0;
};

thread_local ThreadNetworkAccess t_access;

// A manager that no scope holds: a child of the application on its thread, else deleted when
// its thread finishes.
QNetworkAccessManager* makeUnscopedManager() {
    QThread* thread = QThread::currentThread();
    QCoreApplication* application = QCoreApplication::instance();
    if (application && application->thread() == thread)
        return new QNetworkAccessManager(application);
    auto* manager = new QNetworkAccessManager;
    // The direct connection runs the delete on the finishing thread itself; the QPointer makes it
    // delete null when a scope has already taken the manager.
    QObject::connect(
        thread, &QThread::finished, thread, [manager = QPointer(manager)] { delete manager.data(); },
        Qt::DirectConnection);
    return manager;
}

} // namespace

NetworkAccess::NetworkAccess() {
    ++t_access.scopes;
}

NetworkAccess::~NetworkAccess() {
    if (--t_access.scopes == 0)
        delete t_access.manager.data();
}

QNetworkAccessManager& NetworkAccess::managerForCurrentThread() {
    if (!t_access.manager)
        t_access.manager = t_access.scopes > 0 ? new QNetworkAccessManager : makeUnscopedManager();
    return *t_access.manager;
}

} // namespace foundation
