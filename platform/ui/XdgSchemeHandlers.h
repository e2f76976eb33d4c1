#pragma once

// Whether the desktop has an application registered for a URL scheme, the XDG way: a handler of
// the MIME type "x-scheme-handler/<scheme>" in the mimeapps.list files (defaults and added
// associations) or in the applications' mimeinfo.cache, searched in the XDG config and data
// folders, whose desktop file is installed in the applications folder of an XDG data folder. Only
// files are read, so the answer never waits on another program. Any thread.

#include <QString>
#include <QStringList>

namespace ui {

class XdgSchemeHandlers {
public:
    static bool hasHandler(const QString& scheme);

private:
    // The files to read, most important first.
    static QStringList associationFiles();
    // The applications folders of the XDG data folders, most important first.
    static QStringList applicationFolders();
    // The desktop files that the file names as handlers of the MIME type.
    static QStringList handlersInFile(const QString& path, const QString& mimeType);
    static bool isInstalled(const QString& desktopFile);
};

} // namespace ui
