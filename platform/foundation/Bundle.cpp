#include "Bundle.h"

#include <QFileInfo>
#include <QMutex>

#include "PropertyList.h"

namespace foundation {
namespace {

QMutex s_bundleMutex;
QString s_override;

} // namespace

QString Bundle::resourceDirectory() {
    QMutexLocker lock(&s_bundleMutex);
    return s_override.isEmpty() ? QStringLiteral(APP_BUNDLE_DIR) : s_override;
}

void Bundle::setResourceDirectory(const QString& path) {
    QMutexLocker lock(&s_bundleMutex);
    s_override = path;
}

QString Bundle::pathForResource(const QString& name, const QString& type) {
    const QString path = resourceDirectory() + QLatin1Char('/') + name + QLatin1Char('.') + type;
    return QFileInfo(path).isFile() ? path : QString();
}

QVariantMap Bundle::infoDictionary() {
    return PropertyList::readFile(pathForResource(QStringLiteral("Info"), QStringLiteral("plist"))).toMap();
}

QVariantMap Bundle::constants() {
    return PropertyList::readFile(pathForResource(QStringLiteral("Constants"), QStringLiteral("plist")))
        .toMap();
}

QString Bundle::displayName() {
    return infoDictionary().value(QStringLiteral("CFBundleDisplayName")).toString();
}

QString Bundle::shortVersion() {
    return infoDictionary().value(QStringLiteral("CFBundleShortVersionString")).toString();
}

} // namespace foundation
