#include "FileSystem.h"

#include <QDir>
#include <QFile>
#include <QMutex>
#include <QRegularExpression>
#include <QStandardPaths>

#include "AtomicWrite.h"
#include "Log.h"

namespace foundation {
namespace {

QMutex s_documentsMutex;
QString s_documentsOverride;

// Removes what an earlier move put aside, with its companions, and the numbered files
// "<aside>-2"... that earlier versions kept beside it.
void removeMovedAside(const QString& aside, const QStringList& suffixes) {
    for (const QString& suffix : suffixes) {
        // A folder moved aside goes only when empty: what it holds was never the app's.
        if (!QFile::remove(aside + suffix))
            QDir().rmdir(aside + suffix);
    }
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
    return path;
}

void FileSystem::setDocumentsDirectory(const QString& path) {
    QMutexLocker lock(&s_documentsMutex);
    s_documentsOverride = path;
}

QString FileSystem::documentsPath(const QString& name) {
    return documentsDirectory() + QLatin1Char('/') + name;
}

// Written to a temporary file beside it, synced, renamed over it and the folder synced: each step is
// checked, as QSaveFile::commit() does not check the sync nor the close.
bool FileSystem::writeAtomically(const QString& path, const QByteArray& bytes) {
    const QString cause = AtomicWrite(path).replaceWith(bytes);
    if (cause.isEmpty())
        return true;
    QV_LOG_ERROR(nullptr, QStringLiteral("Could not write %1: %2").arg(path, cause));
    return false;
}

// An atomic write goes into "<name>.XXXXXX" (six random letters) beside the file and renames that
// over the file once the write is complete; a writer killed before then leaves it behind.
void FileSystem::removeInterruptedWrites(const QString& folder, const QString& fileNamePattern) {
    const QRegularExpression temporaryFile(
        QRegularExpression::anchoredPattern(QStringLiteral("(?:%1)\\.[A-Za-z]{6}").arg(fileNamePattern)));
    QDir directory(folder);
    for (const QString& name : directory.entryList(QDir::Files | QDir::Hidden)) {
        if (temporaryFile.match(name).hasMatch())
            directory.remove(name);
    }
}

void FileSystem::removeInterruptedWrites(const QString& path) {
    const QFileInfo file(path);
    removeInterruptedWrites(file.path(), QRegularExpression::escape(file.fileName()));
}

bool FileSystem::moveAside(const QString& path, const QStringList& companionSuffixes) {
    const QString aside = path + QStringLiteral(".aside");
    const QStringList suffixes = QStringList{QString()} + companionSuffixes;
    removeMovedAside(aside, suffixes);
    bool moved = true;
    for (const QString& suffix : suffixes) {
        // QDir::rename never falls back to copying, which a device in the file's place would not end.
        if (QFileInfo(path + suffix).exists())
            moved = QDir().rename(path + suffix, aside + suffix) && moved;
    }
    return moved;
}

} // namespace foundation
