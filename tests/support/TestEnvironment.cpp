#include "TestEnvironment.h"

#include <atomic>

#include <QDir>
#include <QDirIterator>
#include <QFile>

#include "platform/foundation/Bundle.h"
#include "platform/foundation/FileSystem.h"
#include "platform/foundation/PropertyList.h"
#include "platform/foundation/Strings.h"
#include "platform/foundation/UserDefaults.h"

using namespace foundation;

namespace {

const QString kDefaultsFile = QStringLiteral("defaults.ini");

} // namespace

TestEnvironment::TestEnvironment() {
    QDir().mkpath(documentsDirectory());
    FileSystem::setDocumentsDirectory(documentsDirectory());
    UserDefaults::setStandardStoreFile(path(kDefaultsFile));
}

TestEnvironment::~TestEnvironment() {
    FileSystem::setDocumentsDirectory({});
    UserDefaults::setStandardStoreFile({});
    Bundle::setResourceDirectory({});
    Strings::reload();
}

// Read from a copy: settings opened on the store's own file would share the values not yet saved.
// Each read has a copy of its own name, as Qt keeps what it read of a settings file and reads the
// file again only when its size or time has changed, which two copies made in one millisecond may
// not show.
QVariant TestEnvironment::userDefaultOnDisk(const QString& key) const {
    static std::atomic<int> copies = 0;
    const QString copy = path(QStringLiteral("defaults-on-disk-%1.ini").arg(copies++));
    QFile::copy(path(kDefaultsFile), copy);
    const QVariant value = UserDefaults(copy).object(key);
    QFile::remove(copy);
    return value;
}

void TestEnvironment::useBundleWithConstants(const QVariantMap& changes) {
    const QString source = Bundle::resourceDirectory();
    const QString target = path(QStringLiteral("bundle"));
    QDirIterator it(source, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = it.next();
        const QString copy = target + file.mid(source.size());
        QDir().mkpath(QFileInfo(copy).path());
        QFile::copy(file, copy);
    }
    QVariantMap constants = PropertyList::readFile(target + QStringLiteral("/Constants.plist")).toMap();
    for (auto change = changes.cbegin(); change != changes.cend(); ++change) {
        if (change.value().isValid())
            constants.insert(change.key(), change.value());
        else
            constants.remove(change.key());
    }
    PropertyList::writeFile(target + QStringLiteral("/Constants.plist"), constants);
    Bundle::setResourceDirectory(target);
    Strings::reload();
}

void TestEnvironment::useBundleWithConstantsFile(const QByteArray& content) {
    useBundleWithConstants({});
    QFile file(path(QStringLiteral("bundle/Constants.plist")));
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(content);
    file.close();
    // Read again, as it now stands.
    Bundle::setResourceDirectory(Bundle::resourceDirectory());
}
