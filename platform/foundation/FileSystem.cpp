#include "FileSystem.h"

#include <QDir>
#include <QFile>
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

bool FileSystem::moveAside(const QString& path, const QStringList& companionSuffixes) {
    QString aside = path + QStringLiteral(".aside");
    for (int number = 2; QFile::exists(aside); ++number)
        aside = path + QStringLiteral(".aside-%1").arg(number);
    bool moved = true;
    for (const QString& suffix : QStringList{QString()} + companionSuffixes) {
        if (QFile::exists(path + suffix))
            moved = QFile::rename(path + suffix, aside + suffix) && moved;
    }
    return moved;
}

} // namespace foundation
