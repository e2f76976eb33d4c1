#include "UserDefaults.h"

#include <QStandardPaths>

namespace foundation {
namespace {

QMutex s_standardMutex;
std::unique_ptr<UserDefaults> s_standard;

QString defaultStoreFile() {
    return QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation) +
           QStringLiteral("/defaults.ini");
}

} // namespace

UserDefaults::UserDefaults(const QString& filePath)
    : m_settings(std::make_unique<QSettings>(filePath, QSettings::IniFormat)) {}

UserDefaults& UserDefaults::standard() {
    QMutexLocker lock(&s_standardMutex);
    if (!s_standard)
        s_standard = std::make_unique<UserDefaults>(defaultStoreFile());
    return *s_standard;
}

void UserDefaults::setStandardStoreFile(const QString& filePath) {
    QMutexLocker lock(&s_standardMutex);
    s_standard = std::make_unique<UserDefaults>(filePath.isEmpty() ? defaultStoreFile() : filePath);
}

bool UserDefaults::hasValue(const QString& key) const {
    QMutexLocker lock(&m_mutex);
    return m_settings->contains(key);
}

QVariant UserDefaults::object(const QString& key) const {
    QMutexLocker lock(&m_mutex);
    return m_settings->value(key);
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
    QMutexLocker lock(&m_mutex);
    m_settings->setValue(key, value);
}

void UserDefaults::remove(const QString& key) {
    QMutexLocker lock(&m_mutex);
    m_settings->remove(key);
}

void UserDefaults::synchronize() {
    QMutexLocker lock(&m_mutex);
    m_settings->sync();
}

} // namespace foundation
