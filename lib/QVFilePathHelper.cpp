/*
 * Resolves a file name to its path in the app's Documents folder through the platform file system.
 */
#include "QVFilePathHelper.h"

#include "platform/foundation/FileSystem.h"

QString QVFilePathHelper::pathInDocumentDirectoryForFileName(const QString& fileName) {
    return foundation::FileSystem::documentsPath(fileName);
}
