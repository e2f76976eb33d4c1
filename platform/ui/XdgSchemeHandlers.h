#pragma once

// Whether the desktop has an application registered for a URL scheme, the XDG way: a handler of
// the MIME type "x-scheme-handler/<scheme>" in the mimeapps.list files (defaults and added
// associations) or in the applications' mimeinfo.cache, searched in the XDG config and data
// folders. Only files are read, so the answer never waits on another program. Any thread.

#include <QString>
#include <QStringList>

namespace ui {

class XdgSchemeHandlers {
public:
    static bool hasHandler(const QString& scheme);

private:
    // The files to read, most important first.
    static QStringList associationFiles();
    static bool fileNamesHandler(const QString& path, const QString& mimeType);
};

} // namespace ui
