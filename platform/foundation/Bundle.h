#pragma once

// The app bundle: the folder of resources shipped with the app, its information dictionary
// (Info.plist: display name, short version) and its configuration (Constants.plist: the addresses
// of the services and pages the app uses). Safe from any thread.

#include <optional>

#include <QString>
#include <QVariantMap>

namespace foundation {

class Bundle {
public:
    static QString resourceDirectory();
    // Tests point the bundle at a folder of their own; an empty path restores the built one. Either
    // way the configuration is read again.
    static void setResourceDirectory(const QString& path);

    // The path of resource "name.type", or an empty text when there is no such file.
    static QString pathForResource(const QString& name, const QString& type);

    static QVariantMap infoDictionary();
    // Read once and kept for every reader of the app; none when the file is missing, unreadable or
    // holds no dictionary at the top, which is not kept, so the next call reads it again. A file that
    // holds an empty dictionary is read: it is the keys that are missing.
    static std::optional<QVariantMap> loadedConstants();
    // The same dictionary, empty where none was read.
    static QVariantMap constants();
    static QString displayName();
    static QString shortVersion();
};

} // namespace foundation
