#include "FileSystem.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QMutex>
#include <QRegularExpression>
#include <QSaveFile>
#include <QSet>
#include <QStandardPaths>

namespace foundation {
namespace {

QMutex s_documentsMutex;
QString s_documentsOverride;
// The Documents folders this run has cleared of interrupted writes.
QSet<QString> s_clearedDirectories;

// QSaveFile writes into "<name>.XXXXXX" (six random letters) beside the file and renames that over
// the file once the write is complete; a writer killed before then leaves it behind.
const QRegularExpression kTemporaryFileName(QStringLiteral("^.+\\.[A-Za-z]{6}$"));

void removeInterruptedWrites(const QString& directory) {
    QDirIterator files(directory, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString path = files.next();
        if (kTemporaryFileName.match(files.fileName()).hasMatch())
            QFile::remove(path);
    }
}

// Removes what an earlier move put aside, with its companions, and the numbered files
// "<aside>-2"... that earlier versions kept beside it.
void removeMovedAside(const QString& aside, const QStringList& suffixes) {
    for (const QString& suffix : suffixes)
        QFile::remove(aside + suffix);
    const QFileInfo info(aside);
    QDir folder = info.dir();
    for (const QString& numbered : folder.entryList({info.fileName() + QStringLiteral("-*")}, QDir::Files))
        folder.remove(numbered);
}

} // namespace

QString FileSystem::documentsDirectory() {
    QMutexLocker lock(&s_documentsMutex);
    const QString path =
        s_documentsOverride.isEmpty()
            ? QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/Documents")
            : s_documentsOverride;
    QDir().mkpath(path);
    // Under the lock, so that no write of this run starts before the folder is cleared.
    if (!s_clearedDirectories.contains(path)) {
        removeInterruptedWrites(path);
        s_clearedDirectories.insert(path);
    }
    return path;
}

void FileSystem::setDocumentsDirectory(const QString& path) {
    QMutexLocker lock(&s_documentsMutex);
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
    const QString aside = path + QStringLiteral(".aside");
    const QStringList suffixes = QStringList{QString()} + companionSuffixes;
    removeMovedAside(aside, suffixes);
    bool moved = true;
    for (const QString& suffix : suffixes) {
        if (QFile::exists(path + suffix))
            moved = QFile::rename(path + suffix, aside + suffix) && moved;
    }
    return moved;
}

} // namespace foundation
