#pragma once

// Whether the desktop has an application registered for a URL scheme, the XDG way: a handler of
// the MIME type "x-scheme-handler/<scheme>" in the mimeapps.list files (defaults and added
// associations) or in the applications' mimeinfo.cache, searched in the XDG config and data
// folders, whose desktop file is installed in the applications folder of an XDG data folder (the
// first that holds it) and names a program that is there to run (XdgDesktopFile). Only files are
// read, so the answer never waits on another program. Any thread.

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
    // Whether the desktop file is installed and its program can run.
    static bool canRun(const QString& desktopFile);
    // The installed desktop file of that name; empty when none is.
    static QString installedPath(const QString& desktopFile);
};

} // namespace ui
