/*
 * Answers hasHandler by building the MIME type x-scheme-handler/<scheme> and reading the
 * association files in the order associationFiles gives. It stops at the first listed desktop file
 * that installedPath finds and XdgDesktopFile says can run. Each call reads the environment and
 * the files again; nothing is cached. Files that are missing or unreadable give no handlers.
 */
#include "XdgSchemeHandlers.h"

#include <algorithm>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTextStream>

#include "XdgDesktopFile.h"

namespace ui {
namespace {

// Handlers count only inside these groups. Any other group, such as [Removed Associations], stops
// handlers from being read until one of these starts again.
const QStringList kHandlerSections{QStringLiteral("[Default Applications]"),
                                   QStringLiteral("[Added Associations]"), QStringLiteral("[MIME Cache]")};

// An unset variable and an empty one both give the fallback.
QString environment(const char* name, const QString& fallback) {
    const QString value = qEnvironmentVariable(name);
    return value.isEmpty() ? fallback : value;
}

QStringList folders(const char* name, const QString& fallback) {
    // Empty parts are dropped: "/a::/b" gives /a and /b.
    return environment(name, fallback).split(QLatin1Char(':'), Qt::SkipEmptyParts);
}

} // namespace

bool XdgSchemeHandlers::hasHandler(const QString& scheme) {
    if (scheme.isEmpty())
        return false;
    // Lowercased, so "HTTP" and "http" look up the same entry.
    const QString mimeType = QStringLiteral("x-scheme-handler/") + scheme.toLower();
    for (const QString& path : associationFiles()) {
        const QStringList handlers = handlersInFile(path, mimeType);
        // A listed handler that is not installed or cannot run does not end the search; the
        // remaining files are still read.
        if (std::any_of(handlers.cbegin(), handlers.cend(), &XdgSchemeHandlers::canRun))
            return true;
    }
    return false;
}

QStringList XdgSchemeHandlers::associationFiles() {
    QStringList files;
    // With nothing set and a home of /home/u, the files are: /home/u/.config/mimeapps.list, then
    // /etc/xdg/mimeapps.list, then mimeapps.list and mimeinfo.cache in
    // /home/u/.local/share/applications, /usr/local/share/applications and
    // /usr/share/applications, in that order.
    files.append(environment("XDG_CONFIG_HOME", QDir::homePath() + QStringLiteral("/.config")) +
                 QStringLiteral("/mimeapps.list"));
    for (const QString& folder : folders("XDG_CONFIG_DIRS", QStringLiteral("/etc/xdg")))
        files.append(folder + QStringLiteral("/mimeapps.list"));
    for (const QString& folder : applicationFolders()) {
        files.append(folder + QStringLiteral("/mimeapps.list"));
        files.append(folder + QStringLiteral("/mimeinfo.cache"));
    }
    return files;
}

QStringList XdgSchemeHandlers::applicationFolders() {
    // The user's data folder comes first, so in installedPath a user's desktop file shadows a
    // system one of the same name.
    QStringList dataFolders{environment("XDG_DATA_HOME", QDir::homePath() + QStringLiteral("/.local/share"))};
    dataFolders.append(folders("XDG_DATA_DIRS", QStringLiteral("/usr/local/share:/usr/share")));
    QStringList applications;
    for (const QString& folder : dataFolders)
        applications.append(folder + QStringLiteral("/applications"));
    return applications;
}

QStringList XdgSchemeHandlers::handlersInFile(const QString& path, const QString& mimeType) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    QTextStream lines(&file);
    bool inHandlerSection = false;
    QStringList handlers;
    while (!lines.atEnd()) {
        const QString line = lines.readLine().trimmed();
        if (line.startsWith(QLatin1Char('['))) {
            inHandlerSection = kHandlerSections.contains(line);
            continue;
        }
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        // The key must match the whole MIME type. "x-scheme-handler/mailto=a.desktop;b.desktop;"
        // gives a.desktop and b.desktop, and the trailing ';' adds no empty entry.
        if (inHandlerSection && equals > 0 && line.left(equals).trimmed() == mimeType) {
            for (const QString& handler : line.mid(equals + 1).split(QLatin1Char(';'), Qt::SkipEmptyParts))
                handlers.append(handler.trimmed());
        }
    }
    return handlers;
}

bool XdgSchemeHandlers::canRun(const QString& desktopFile) {
    const QString path = installedPath(desktopFile);
    return !path.isEmpty() && XdgDesktopFile(path).canRun();
}

QString XdgSchemeHandlers::installedPath(const QString& desktopFile) {
    // A name that leads out of the folder names no installed application.
    if (desktopFile.isEmpty() || desktopFile.contains(QLatin1Char('/')))
        return QString();
    for (const QString& folder : applicationFolders()) {
        const QString path = folder + QLatin1Char('/') + desktopFile;
        // The first folder that holds a regular file of that name wins; a folder of that name is
        // passed over.
        if (QFileInfo(path).isFile())
            return path;
    }
    return QString();
}

} // namespace ui
