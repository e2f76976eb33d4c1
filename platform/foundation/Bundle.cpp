#include "Bundle.h"

#include <QFileInfo>
#include <QMutex>

#include "PropertyList.h"

namespace foundation {
namespace {

QMutex s_bundleMutex;
QString s_override;
// The configuration of the folder in use, once read; empty until then.
QVariantMap s_constants;

// Called with s_bundleMutex held.
QString directoryInUse() {
    return s_override.isEmpty() ? QStringLiteral(APP_BUNDLE_DIR) : s_override;
}

QString pathInDirectory(const QString& directory, const QString& name, const QString& type) {
    const QString path = directory + QLatin1Char('/') + name + QLatin1Char('.') + type;
    return QFileInfo(path).isFile() ? path : QString();
}

} // namespace

QString Bundle::resourceDirectory() {
    QMutexLocker lock(&s_bundleMutex);
    return directoryInUse();
}

void Bundle::setResourceDirectory(const QString& path) {
    QMutexLocker lock(&s_bundleMutex);
    s_override = path;
    s_constants.clear();
}

QString Bundle::pathForResource(const QString& name, const QString& type) {
    return pathInDirectory(resourceDirectory(), name, type);
}

QVariantMap Bundle::infoDictionary() {
    return PropertyList::readFile(pathForResource(QStringLiteral("Info"), QStringLiteral("plist"))).toMap();
}

QVariantMap Bundle::constants() {
    QMutexLocker lock(&s_bundleMutex);
    if (s_constants.isEmpty()) {
        s_constants = PropertyList::readFile(pathInDirectory(directoryInUse(), QStringLiteral("Constants"),
                                                             QStringLiteral("plist")))
                          .toMap();
    }
    return s_constants;
}

QString Bundle::displayName() {
    return infoDictionary().value(QStringLiteral("CFBundleDisplayName")).toString();
}

QString Bundle::shortVersion() {
    return infoDictionary().value(QStringLiteral("CFBundleShortVersionString")).toString();
}

} // namespace foundation
