/*
 * Points the app's Documents folder and standard user defaults at files in the environment's own
 * temporary folder, and, on request, its bundle at a copy there; the destructor points all three
 * back to the defaults and reloads the strings.
 */
#include "TestEnvironment.h"

#include <QFile>

#include "BundleCopy.h"

#include "platform/foundation/Bundle.h"
#include "platform/foundation/FileSystem.h"
#include "platform/foundation/PropertyList.h"
#include "platform/foundation/Strings.h"
#include "platform/foundation/UserDefaults.h"

using namespace foundation;

TestEnvironment::TestEnvironment() {
    QDir().mkpath(documentsDirectory());
    FileSystem::setDocumentsDirectory(documentsDirectory());
    UserDefaults::setStandardStoreFile(userDefaultsFile());
}

TestEnvironment::~TestEnvironment() {
    FileSystem::setDocumentsDirectory({});
    UserDefaults::setStandardStoreFile({});
    Bundle::setResourceDirectory({});
    Strings::reload();
}

// Reads the file through a fresh UserDefaults rather than the standard store, so only what has
// reached the disk shows.
QVariant TestEnvironment::userDefaultOnDisk(const QString& key) const {
    return UserDefaults(userDefaultsFile()).object(key);
}

void TestEnvironment::useBundleWithConstants(const QVariantMap& changes) {
    const QString target = path(QStringLiteral("bundle"));
    copyBundle(Bundle::resourceDirectory(), target);
    QVariantMap constants = PropertyList::readFile(target + QStringLiteral("/Constants.plist")).toMap();
    for (auto change = changes.cbegin(); change != changes.cend(); ++change) {
        // An invalid value removes the key, so {"X": QVariant()} drops X from the copy.
        if (change.value().isValid())
            constants.insert(change.key(), change.value());
        else
            constants.remove(change.key());
    }
    PropertyList::writeFile(target + QStringLiteral("/Constants.plist"), constants);
    Bundle::setResourceDirectory(target);
    // Strings are reloaded so that they come from the copied bundle.
    Strings::reload();
}

void TestEnvironment::useBundleWithConstantsFile(const QByteArray& content) {
    // An empty map gives an unchanged copy, whose Constants.plist is then overwritten with bytes
    // that need not form a valid list.
    useBundleWithConstants({});
    QFile file(path(QStringLiteral("bundle/Constants.plist")));
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(content);
    file.close();
    // Read again, as it now stands.
    Bundle::setResourceDirectory(Bundle::resourceDirectory());
}
