#include "QtMessageUrlFilter.h"

#include <algorithm>

#include <QMutex>
#include <QUrl>

#include "Log.h"

namespace foundation {
namespace {

// Held while the handler changes, so that a message from another thread meanwhile waits for it.
QMutex s_urlFilterMutex;
// The forms in which Qt may write the URL, longest first, and what the log may show in their place.
QStringList s_urlForms;
QString s_urlShown;
QtMessageHandler s_nextHandler = nullptr;

QStringList formsOfUrl(const QUrl& url) {
    QStringList forms;
    for (const QString& form : {url.toString(), url.toDisplayString(), url.toString(QUrl::FullyEncoded)}) {
        if (!form.isEmpty() && !forms.contains(form))
            forms.append(form);
    }
    std::sort(forms.begin(), forms.end(),
              [](const QString& a, const QString& b) { return a.size() > b.size(); });
    return forms;
}

} // namespace

QtMessageUrlFilter::QtMessageUrlFilter(const QUrl& url) {
    QStringList forms = formsOfUrl(url);
    QString shown = Log::urlForLog(url);
    const QMutexLocker lock(&s_urlFilterMutex);
    s_urlForms = std::move(forms);
    s_urlShown = std::move(shown);
    s_nextHandler = qInstallMessageHandler(&QtMessageUrlFilter::filter);
}

QtMessageUrlFilter::~QtMessageUrlFilter() {
    const QMutexLocker lock(&s_urlFilterMutex);
    qInstallMessageHandler(s_nextHandler);
    // A message that reached the filter just now still finds the next handler.
    s_urlForms.clear();
}

void QtMessageUrlFilter::filter(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    QString shown = message;
    QtMessageHandler next = nullptr;
    {
        const QMutexLocker lock(&s_urlFilterMutex);
        for (const QString& form : std::as_const(s_urlForms))
            shown.replace(form, s_urlShown);
        next = s_nextHandler;
    }
    next(type, context, shown);
}

} // namespace foundation
