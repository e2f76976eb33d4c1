#include "Log.h"

#include <QFileInfo>
#include <QMutex>
#include <QUrl>
#include <QtDebug>

namespace foundation {
namespace {

QMutex s_mutex;
Log::Sink s_sink;

void write(Log::Level level, const QString& line) {
    QMutexLocker lock(&s_mutex);
    if (s_sink) {
        s_sink(level, line);
        return;
    }
    if (level == Log::Level::Error)
        qWarning().noquote() << line;
    else
        qDebug().noquote() << line;
}

} // namespace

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
    return url.toString(QUrl::RemoveUserInfo | QUrl::RemoveQuery | QUrl::RemoveFragment);
}

QString Log::bodyForLog(const QString& body) {
    if (body.size() <= kMaxBodyCharacters)
        return body;
    return QStringLiteral("%1... (%2 more characters)")
        .arg(body.left(kMaxBodyCharacters))
        .arg(body.size() - kMaxBodyCharacters);
}

void Log::setSink(Sink sink) {
    QMutexLocker lock(&s_mutex);
    s_sink = std::move(sink);
}

} // namespace foundation
