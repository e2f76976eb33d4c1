#include "XdgSchemeHandlers.h"

#include <QDir>
#include <QFile>
#include <QTextStream>

namespace ui {
namespace {

const QStringList kHandlerSections{QStringLiteral("[Default Applications]"),
                                   QStringLiteral("[Added Associations]"), QStringLiteral("[MIME Cache]")};

QString environment(const char* name, const QString& fallback) {
    const QString value = qEnvironmentVariable(name);
    return value.isEmpty() ? fallback : value;
}

QStringList folders(const char* name, const QString& fallback) {
    return environment(name, fallback).split(QLatin1Char(':'), Qt::SkipEmptyParts);
}

} // namespace

bool XdgSchemeHandlers::hasHandler(const QString& scheme) {
    if (scheme.isEmpty())
        return false;
    const QString mimeType = QStringLiteral("x-scheme-handler/") + scheme.toLower();
    for (const QString& path : associationFiles()) {
        if (fileNamesHandler(path, mimeType))
            return true;
    }
    return false;
}

QStringList XdgSchemeHandlers::associationFiles() {
    const QString home = QDir::homePath();
    QStringList files;
    files.append(environment("XDG_CONFIG_HOME", home + QStringLiteral("/.config")) +
                 QStringLiteral("/mimeapps.list"));
    for (const QString& folder : folders("XDG_CONFIG_DIRS", QStringLiteral("/etc/xdg")))
        files.append(folder + QStringLiteral("/mimeapps.list"));
    QStringList dataFolders{environment("XDG_DATA_HOME", home + QStringLiteral("/.local/share"))};
    dataFolders.append(folders("XDG_DATA_DIRS", QStringLiteral("/usr/local/share:/usr/share")));
    for (const QString& folder : dataFolders) {
        files.append(folder + QStringLiteral("/applications/mimeapps.list"));
        files.append(folder + QStringLiteral("/applications/mimeinfo.cache"));
    }
    return files;
}

bool XdgSchemeHandlers::fileNamesHandler(const QString& path, const QString& mimeType) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return false;
    QTextStream lines(&file);
    bool inHandlerSection = false;
    while (!lines.atEnd()) {
        const QString line = lines.readLine().trimmed();
        if (line.startsWith(QLatin1Char('['))) {
            inHandlerSection = kHandlerSections.contains(line);
            continue;
        }
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        if (inHandlerSection && equals > 0 && line.left(equals).trimmed() == mimeType &&
            !line.mid(equals + 1).trimmed().remove(QLatin1Char(';')).isEmpty())
            return true;
    }
    return false;
}

} // namespace ui
