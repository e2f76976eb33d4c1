/*
 * Keeps one count of running exchanges behind a mutex, so count and indicator change together
 * across threads.
 */
#include "QVNetworkActivity.h"

#include <QMutex>
#include <QtGlobal>

#include "platform/ui/Application.h"

namespace {

QMutex s_mutex;
qint32 s_activityCount = 0;

} // namespace

void QVNetworkActivityBegin() {
    QMutexLocker lock(&s_mutex);
    if (s_activityCount == 0)
        ui::Application::shared().setNetworkActivityIndicatorVisible(true);
    ++s_activityCount;
}

void QVNetworkActivityEnd() {
    QMutexLocker lock(&s_mutex);
    // An extra end clamps at 0 and hides the indicator again rather than going negative.
    s_activityCount = qMax(s_activityCount - 1, 0);
    if (s_activityCount == 0)
        ui::Application::shared().setNetworkActivityIndicatorVisible(false);
}
