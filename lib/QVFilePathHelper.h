#pragma once

// Where the app keeps its files: paths in the Documents folder.

#include <QString>

class QVFilePathHelper {
public:
    static QString pathInDocumentDirectoryForFileName(const QString& fileName);
};
