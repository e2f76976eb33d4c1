#include "UserDefaults.h"

#include <memory>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

#include "Log.h"
#include "PropertyList.h"

namespace foundation {
namespace {

QMutex s_standardMutex;
std::unique_ptr<UserDefaults> s_standard;

QString configFile(const QString& name) {
    return QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation) + QLatin1Char('/') + name;
}

std::unique_ptr<UserDefaults> makeStandard(const QString& filePath) {
    if (!filePath.isEmpty())
        return std::make_unique<UserDefaults>(filePath);
    return std::make_unique<UserDefaults>(configFile(QStringLiteral("defaults.plist")),
                                          configFile(QStringLiteral("defaults.ini")));
}

// Whether the property list of the store can hold the key and its value.
bool canBeSaved(const QString& key, const QVariant& value) {
    return !PropertyList::toXml(QVariantMap{{key, value}}).isEmpty();
}

// Read-only. QSettings reads the values of an INI file as texts unless it wrote their type beside
// them, so a flag reads as "true" or "false", which boolValue() takes as it should.
QVariantMap readIniFile(const QString& path) {
    const QSettings ini(path, QSettings::IniFormat);
    QVariantMap values;
    for (const QString& key : ini.allKeys()) {
        const QVariant value = ini.value(key);
        if (canBeSaved(key, value))
            values.insert(key, value);
    }
    return values;
}

} // namespace

UserDefaults::UserDefaults(const QString& filePath, const QString& earlierIniFilePath)
    : m_filePath(filePath)
    , m_earlierIniFilePath(earlierIniFilePath)
    , m_values(readStoredValues()) {}

UserDefaults& UserDefaults::standard() {
    QMutexLocker lock(&s_standardMutex);
    if (!s_standard)
        s_standard = makeStandard(QString());
    return *s_standard;
}

void UserDefaults::setStandardStoreFile(const QString& filePath) {
    QMutexLocker lock(&s_standardMutex);
    s_standard = makeStandard(filePath);
}

bool UserDefaults::hasValue(const QString& key) const {
    QMutexLocker lock(&m_mutex);
    return m_values.contains(key);
}

QVariant UserDefaults::object(const QString& key) const {
    QMutexLocker lock(&m_mutex);
    return m_values.value(key);
}

QString UserDefaults::string(const QString& key) const {
    const QVariant value = object(key);
    return value.canConvert<QString>() ? value.toString() : QString();
}

bool UserDefaults::boolValue(const QString& key) const {
    return object(key).toBool();
}

qint64 UserDefaults::integer(const QString& key) const {
    return object(key).toLongLong();
}

QByteArray UserDefaults::data(const QString& key) const {
    return object(key).toByteArray();
}

void UserDefaults::setObject(const QString& key, const QVariant& value) {
    if (!canBeSaved(key, value)) {
        QV_LOG_ERROR(this, QStringLiteral("A property list cannot hold the value of %1: not kept").arg(key));
        return;
    }
    QMutexLocker lock(&m_mutex);
    m_values.insert(key, value);
    m_pendingChanges.insert(key, value);
}

void UserDefaults::remove(const QString& key) {
    QMutexLocker lock(&m_mutex);
    m_values.remove(key);
    m_pendingChanges.insert(key, QVariant());
}

void UserDefaults::synchronize() {
    QMutexLocker lock(&m_mutex);
    QVariantMap values = readStoredValues();
    for (auto change = m_pendingChanges.cbegin(); change != m_pendingChanges.cend(); ++change) {
        if (change.value().isValid())
            values.insert(change.key(), change.value());
        else
            values.remove(change.key());
    }
    if (!m_pendingChanges.isEmpty() && save(values))
        m_pendingChanges.clear();
    m_values = values;
}

// A fresh installation has no config folder yet.
bool UserDefaults::save(const QVariantMap& values) const {
    QDir().mkpath(QFileInfo(m_filePath).path());
    return PropertyList::writeFile(m_filePath, values);
}

// A file that is not a property list of a dictionary reads as empty.
QVariantMap UserDefaults::readStoredValues() const {
    if (QFile::exists(m_filePath))
        return PropertyList::readFile(m_filePath).toMap();
    if (!m_earlierIniFilePath.isEmpty() && QFile::exists(m_earlierIniFilePath))
        return readIniFile(m_earlierIniFilePath);
    return {};
}

} // namespace foundation
