#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QTemporaryDir>

#include "platform/foundation/FileSystem.h"
#include "support/HookScope.h"
#include "support/TestFiles.h"

using foundation::FileSystem;

namespace {

// Every file below the folder, by its path inside it.
QStringList filesBelow(const QString& folder) {
    QStringList files;
    QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        files.append(QDir(folder).relativeFilePath(it.next()));
    files.sort();
    return files;
}

} // namespace

// Where the file system offers no unnamed temporary files, an atomic write goes to "<name>.XXXXXX"
// (six random letters) beside the file, and a writer killed mid-save leaves that behind. The first
// use of the Documents folder in the next run removes such files and keeps every other.
TEST(FileSystemTest, TheNextStartRemovesTheTemporaryFilesOfInterruptedSaves) {
    const QTemporaryDir documents;
    const QDir folder(documents.path());
    folder.mkpath(QStringLiteral("data-cache"));
    const QStringList kept{QStringLiteral("data-cache/0cc175b9c0f1b6a831c399e269772661"),
                           QStringLiteral("history.plist"),
                           QStringLiteral("history.plist.aside"),
                           QStringLiteral("history.plist.aside-2"),
                           QStringLiteral("map-tiles-osm-0.mbtiles"),
                           QStringLiteral("map-tiles-osm-0.mbtiles-wal"),
                           QStringLiteral("network_writer_event_cache")};
    const QStringList interrupted{QStringLiteral("data-cache/92eb5ffee6ae2fec3ad71c777531578f.qWeRtY"),
                                  QStringLiteral("history.plist.AbCdEf"),
                                  QStringLiteral("network_writer_event_cache.zzzZZZ")};
    for (const QString& file : kept + interrupted)
        writeFileBytes(folder.filePath(file), "bytes");

    {
        const HookScope<&FileSystem::setDocumentsDirectory> documents(folder.path());
        EXPECT_EQ(FileSystem::documentsDirectory(), folder.path());
    }

    EXPECT_EQ(filesBelow(folder.path()), kept);
}
