#include "FileSystem.h"

#include <QDir>
#include <QFile>
#include <QMutex>
#include <QRegularExpression>
#include <QSaveFile>
#include <QStandardPaths>

#include "Log.h"

namespace foundation {
namespace {

QMutex s_documentsMutex;
QString s_documentsOverride;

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

// A write that stops short (the disk filled up) is followed by one for the rest, which fails and
// leaves the cause as the file's error.
bool writeWhole(QFileDevice& file, const QByteArray& bytes) {
    qint64 written = 0;
    while (written < bytes.size()) {
        const qint64 chunk = file.write(bytes.constData() + written, bytes.size() - written);
        if (chunk <= 0)
            return false;
        written += chunk;
    }
    return true;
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

// Unbuffered, so that every write reaches the file before it returns: QSaveFile::commit() does not
// notice a buffered write that fails when it is flushed, and would put the incomplete file in place.
bool FileSystem::writeAtomically(const QString& path, const QByteArray& bytes) {
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) && writeWhole(file, bytes) && file.commit())
        return true;
    QV_LOG_ERROR(nullptr, QStringLiteral("Could not write %1: %2").arg(path, file.errorString()));
    file.cancelWriting();
    return false;
}

// QSaveFile writes into "<name>.XXXXXX" (six random letters) beside the file and renames that over
// the file once the write is complete; a writer killed before then leaves it behind.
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
        if (QFile::exists(path + suffix))
            moved = QFile::rename(path + suffix, aside + suffix) && moved;
    }
    return moved;
}

} // namespace foundation
