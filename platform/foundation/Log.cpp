/*
 * Formats log lines and sends each one to a single place: the sink installed with setSink, or else
 * Qt's logging, with verbose lines in their own category and errors as warnings. Two mutexes let
 * any thread log. One guards the sink and the writing, and the other guards the path words that
 * urlForLog keeps in a URL.
 */
#include "Log.h"

#include <QFileInfo>
#include <QLoggingCategory>
#include <QMutex>
#include <QUrl>
#include <QtDebug>

namespace foundation {
namespace {

Q_LOGGING_CATEGORY(verboseCategory, "5775.verbose", QtInfoMsg)

QMutex s_logMutex;
// Empty until setSink installs one; guarded by s_logMutex.
Log::Sink s_sink;
QMutex s_pathWordsMutex;
QSet<QString> s_pathWords;

void write(Log::Level level, const QString& line) {
    // The sink runs under this lock, so lines from several threads reach it one at a time; a sink
    // must not log through Log itself, which would wait on this same lock.
    QMutexLocker lock(&s_logMutex);
    if (s_sink) {
        s_sink(level, line);
        return;
    }
    switch (level) {
    case Log::Level::Verbose:
        qCDebug(verboseCategory).noquote() << line;
        break;
    case Log::Level::Debug:
        qDebug().noquote() << line;
        break;
    case Log::Level::Error:
        qWarning().noquote() << line;
        break;
    }
}

} // namespace

void Log::verbose(const QString& message) {
    write(Level::Verbose, message);
}

void Log::debug(const QString& message) {
    write(Level::Debug, message);
}

void Log::error(const void* object, const char* file, int line, const QString& message) {
    write(Level::Error, errorLine(object, file, line, message));
}

QString Log::errorLine(const void* object, const char* file, int line, const QString& message) {
    const QString pointer = QStringLiteral("0x%1").arg(quintptr(object), 0, 16);
    return QStringLiteral("<%1 %2:(%3)> %4")
        .arg(pointer, QFileInfo(QString::fromUtf8(file)).fileName(), QString::number(line), message);
}

QString Log::urlForLog(const QUrl& url) {
    QStringList segments = url.path(QUrl::FullyDecoded).split(QLatin1Char('/'));
    {
        QMutexLocker lock(&s_pathWordsMutex);
        for (QString& segment : segments) {
            // Empty segments stay empty so that the join keeps the slashes: with path words
            // {"v1"}, "/v1/users/42" becomes "/v1/<id>/<id>".
            if (!segment.isEmpty() && !s_pathWords.contains(segment))
                segment = kIdPlaceholder;
        }
    }
    return url.toString(QUrl::RemoveUserInfo | QUrl::RemoveQuery | QUrl::RemoveFragment | QUrl::RemovePath) +
           segments.join(QLatin1Char('/'));
}

QString Log::bodyForLog(const QByteArray& body, const QByteArray& contentType) {
    const QString size = QStringLiteral("%1 bytes").arg(body.size());
    return contentType.isEmpty() ? size : size + QStringLiteral(" of ") + QString::fromLatin1(contentType);
}

void Log::setPathWords(QSet<QString> words) {
    QMutexLocker lock(&s_pathWordsMutex);
    s_pathWords = std::move(words);
}

void Log::setSink(Sink sink) {
    QMutexLocker lock(&s_logMutex);
    s_sink = std::move(sink);
}

} // namespace foundation
