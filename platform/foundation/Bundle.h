#pragma once

// The app bundle: the folder of resources shipped with the app, its information dictionary
// (Info.plist: display name, short version) and its configuration (Constants.plist: the addresses
// of the services and pages the app uses). Safe from any thread.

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
    // Read once and kept for every reader of the app; empty when the file is missing or unreadable,
    // which is not kept, so the next call reads it again.
    static QVariantMap constants();
    static QString displayName();
    static QString shortVersion();
};

} // namespace foundation
