#pragma once

// The app's localised string tables: id-based Qt Linguist files in the bundle's "translations"
// folder, compiled by lrelease. Safe from any thread.

#include <QString>

namespace foundation {

class Strings {
public:
    // The text for the key; "" when the key is missing.
    static QString localized(const QString& key);
    // The same for a key written in the code.
    static QString localized(const char* key) { return localized(QString::fromLatin1(key)); }
    // Drops the loaded table, so the next look-up reads the bundle again (tests that move the bundle).
    static void reload();
};

} // namespace foundation
