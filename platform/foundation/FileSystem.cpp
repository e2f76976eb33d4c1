#include "FileSystem.h"

#include <QDir>
#include <QMutex>
#include <QSaveFile>
#include <QStandardPaths>

namespace foundation {
namespace {

QMutex s_mutex;
QString s_documentsOverride;

} // namespace

QString FileSystem::documentsDirectory() {
    QString path;
    {
        QMutexLocker lock(&s_mutex);
        path = s_documentsOverride;
    }
    if (path.isEmpty())
        path =
            QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/Documents");
    QDir().mkpath(path);
    return path;
}

void FileSystem::setDocumentsDirectory(const QString& path) {
    QMutexLocker lock(&s_mutex);
    s_documentsOverride = path;
}

QString FileSystem::documentsPath(const QString& name) {
    return documentsDirectory() + QLatin1Char('/') + name;
}

bool FileSystem::writeAtomically(const QString& path, const QByteArray& bytes) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    if (file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

} // namespace foundation
