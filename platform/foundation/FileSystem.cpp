#include "FileSystem.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>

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

bool isTaken(const QString& path) {
    const QFileInfo info(path);
    return info.exists() || info.isSymLink();
}

// The first name no earlier move took for the file or any of its companions: "<path>.aside", then
// "<path>.aside-2" onwards; the last of them once all are taken.
QString freeAsidePath(const QString& path, const QStringList& suffixes) {
    QString aside;
    for (int number = 1; number <= FileSystem::kMaximumMovedAside; ++number) {
        aside =
            path + QStringLiteral(".aside") + (number == 1 ? QString() : QStringLiteral("-%1").arg(number));
        if (std::none_of(suffixes.cbegin(), suffixes.cend(),
                         [&aside](const QString& suffix) { return isTaken(aside + suffix); }))
            return aside;
    }
    return aside;
}

// What the latest move put there goes, with its companions, so that none of them is taken for the
// new file's. A folder goes only when empty: what it holds was never the app's.
void clearAsidePath(const QString& aside, const QStringList& suffixes) {
    for (const QString& suffix : suffixes) {
        if (isTaken(aside + suffix) && !QFile::remove(aside + suffix))
            QDir().rmdir(aside + suffix);
    }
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

// An atomic write goes into "<name>.5775-writing-XXXXXX" (six random letters) beside the file and
// renames that over the file once the write is complete; a writer killed before then leaves it behind.
void FileSystem::removeInterruptedWrites(const QString& folder, const QString& fileNamePattern) {
    const QRegularExpression temporaryFile(QRegularExpression::anchoredPattern(
        QStringLiteral("(?:%1)%2[A-Za-z]{6}")
            .arg(fileNamePattern, QRegularExpression::escape(AtomicWrite::kTemporaryMark))));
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

bool FileSystem::failureSaysNothingOfTheFile(int error) {
    return error == EACCES || error == EPERM || error == EMFILE || error == ENFILE || error == ENOMEM ||
           error == ENOBUFS;
}

FileSystem::MovedAside FileSystem::moveAside(const QString& path, const QStringList& companionSuffixes) {
    const QStringList suffixes = QStringList{QString()} + companionSuffixes;
    const QString aside = freeAsidePath(path, suffixes);
    clearAsidePath(aside, suffixes);
    for (const QString& suffix : suffixes) {
        // A rename never falls back to copying, which a device in the file's place would not end. The
        // moves stop at the first that fails, so that no companion leaves a file that stays.
        if (isTaken(path + suffix) && ::rename(QFile::encodeName(path + suffix).constData(),
                                               QFile::encodeName(aside + suffix).constData()) != 0)
            return {{}, QStringLiteral("%1: %2").arg(path + suffix, qt_error_string(errno))};
    }
    return {aside, {}};
}

} // namespace foundation
