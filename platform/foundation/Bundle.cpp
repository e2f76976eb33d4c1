#include "Bundle.h"

#include <QFileInfo>
#include <QMutex>

#include "PropertyList.h"

namespace foundation {
namespace {

QMutex s_bundleMutex;
QString s_override;
// The configuration of the folder in use, once read; none until then.
std::optional<QVariantMap> s_constants;

// Called with s_bundleMutex held.
QString directoryInUse() {
    return s_override.isEmpty() ? QStringLiteral(APP_BUNDLE_DIR) : s_override;
}

QString pathInDirectory(const QString& directory, const QString& name, const QString& type) {
    const QString path = directory + QLatin1Char('/') + name + QLatin1Char('.') + type;
    return QFileInfo(path).isFile() ? path : QString();
}

// The dictionary at the top of the property list file; none when there is no such file or it holds
// something else.
std::optional<QVariantMap> dictionaryInFile(const QString& path) {
    const QVariant value = PropertyList::readFile(path);
    if (value.typeId() != QMetaType::QVariantMap)
        return std::nullopt;
    return value.toMap();
}

} // namespace

QString Bundle::resourceDirectory() {
    QMutexLocker lock(&s_bundleMutex);
    return directoryInUse();
}

void Bundle::setResourceDirectory(const QString& path) {
    QMutexLocker lock(&s_bundleMutex);
    s_override = path;
    s_constants.reset();
}

QString Bundle::pathForResource(const QString& name, const QString& type) {
    return pathInDirectory(resourceDirectory(), name, type);
}

QVariantMap Bundle::infoDictionary() {
    return PropertyList::readFile(pathForResource(QStringLiteral("Info"), QStringLiteral("plist"))).toMap();
}

std::optional<QVariantMap> Bundle::loadedConstants() {
    QMutexLocker lock(&s_bundleMutex);
    if (!s_constants) {
        s_constants = dictionaryInFile(
            pathInDirectory(directoryInUse(), QStringLiteral("Constants"), QStringLiteral("plist")));
    }
    return s_constants;
}

QVariantMap Bundle::constants() {
    return loadedConstants().value_or(QVariantMap());
}

QString Bundle::displayName() {
    return infoDictionary().value(QStringLiteral("CFBundleDisplayName")).toString();
}

QString Bundle::shortVersion() {
    return infoDictionary().value(QStringLiteral("CFBundleShortVersionString")).toString();
}

} // namespace foundation
