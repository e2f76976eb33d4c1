#include "UserDefaults.h"

#include <cerrno>
#include <memory>

#include <sys/mman.h>
#include <unistd.h>

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

#include "FileSystem.h"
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

// QSettings writes a flag as "true" or "false" and a number as its digits, with no type beside them,
// so it reads them back as texts; they get back the type the app writes them with.
QVariant typedIniValue(const QVariant& value) {
    if (value.typeId() != QMetaType::QString)
        return value;
    const QString text = value.toString();
    if (text == QLatin1String("true") || text == QLatin1String("false"))
        return text == QLatin1String("true");
    bool isNumber = false;
    const qint64 number = text.toLongLong(&isNumber);
    return isNumber && QString::number(number) == text ? QVariant(number) : value;
}

// QSettings reads only from a file: the bytes read to the bound go into one of memory, which needs no
// room in any folder, named through its descriptor. None when that cannot be made now.
std::optional<QVariantMap> iniValues(const QByteArray& bytes) {
    const int copy = ::memfd_create("defaults.ini", MFD_CLOEXEC);
    if (copy < 0 || ::write(copy, bytes.constData(), size_t(bytes.size())) != bytes.size()) {
        QV_LOG_ERROR(nullptr, QStringLiteral("Could not copy the earlier user defaults file into memory: %1")
                                  .arg(qt_error_string(errno)));
        if (copy >= 0)
            ::close(copy);
        return std::nullopt;
    }
    QVariantMap values;
    {
        const QSettings ini(QStringLiteral("/proc/self/fd/%1").arg(copy), QSettings::IniFormat);
        for (const QString& key : ini.allKeys()) {
            const QVariant value = typedIniValue(ini.value(key));
            if (!PropertyList::toXml(QVariantMap{{key, value}}).isEmpty())
                values.insert(key, value);
        }
    }
    ::close(copy);
    return values;
}

} // namespace

UserDefaults::UserDefaults(const QString& filePath, const QString& earlierIniFilePath)
    : m_file(filePath, kMaximumFileBytes, QStringLiteral("User defaults file"))
    , m_earlierIniFile(earlierIniFilePath, kMaximumFileBytes, QStringLiteral("Earlier user defaults file")) {
    QMutexLocker lock(&m_mutex);
    FileSystem::removeInterruptedWrites(filePath);
    const std::optional<QVariantMap> stored = readStoredValues();
    m_values = stored.value_or(QVariantMap());
    m_hasReadFile = stored.has_value();
}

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

bool UserDefaults::hasReadFile() const {
    QMutexLocker lock(&m_mutex);
    return m_hasReadFile;
}

bool UserDefaults::hasFoundDamagedFile() const {
    QMutexLocker lock(&m_mutex);
    return m_hasFoundDamagedFile;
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
    QMutexLocker lock(&m_mutex);
    QVariantMap values = m_values;
    values.insert(key, value);
    if (!fitsInFile(PropertyList::toXml(values))) {
        QV_LOG_ERROR(this,
                     QStringLiteral("The user defaults file cannot hold the value of %1: not kept").arg(key));
        return;
    }
    m_values = values;
    m_pendingChanges.insert(key, value);
}

void UserDefaults::remove(const QString& key) {
    QMutexLocker lock(&m_mutex);
    m_values.remove(key);
    m_pendingChanges.insert(key, QVariant());
}

bool UserDefaults::synchronize() {
    QMutexLocker lock(&m_mutex);
    std::optional<QVariantMap> values = readStoredValues();
    if (!values)
        return false;
    applyPendingChanges(*values);
    m_hasReadFile = true;
    m_values = *values;
    if (m_pendingChanges.isEmpty())
        return true;
    if (!save(*values))
        return false;
    m_pendingChanges.clear();
    return true;
}

QString UserDefaults::problem() const {
    QMutexLocker lock(&m_mutex);
    return m_file.problem();
}

// Changes made before the file could first be read yield to what it holds: an id or a counter made
// meanwhile must not replace the one stored.
void UserDefaults::applyPendingChanges(QVariantMap& values) {
    if (!m_hasReadFile)
        m_pendingChanges.removeIf([&values](const auto& change) { return values.contains(change.key()); });
    for (auto change = m_pendingChanges.cbegin(); change != m_pendingChanges.cend(); ++change) {
        if (change.value().isValid())
            values.insert(change.key(), change.value());
        else
            values.remove(change.key());
    }
}

// An empty property list is one that cannot hold every value.
bool UserDefaults::fitsInFile(const QByteArray& propertyList) {
    return !propertyList.isEmpty() && propertyList.size() <= kMaximumFileBytes;
}

// A fresh installation has no config folder yet.
bool UserDefaults::save(const QVariantMap& values) {
    QDir().mkpath(QFileInfo(m_file.path()).path());
    const QByteArray propertyList = PropertyList::toXml(values);
    return fitsInFile(propertyList) && m_file.write(propertyList);
}

// A missing file, and one moved aside, read as the INI file of earlier versions.
std::optional<QVariantMap> UserDefaults::readStoredValues() {
    const std::optional<QByteArray> bytes = m_file.read();
    if (!bytes)
        return std::nullopt;
    m_hasFoundDamagedFile = m_hasFoundDamagedFile || m_file.lastReadMovedItAside();
    if (bytes->isEmpty())
        return readEarlierValues();
    const QVariant stored = PropertyList::fromData(*bytes);
    if (stored.typeId() == QMetaType::QVariantMap)
        return stored.toMap();
    if (!m_file.setAside(QStringLiteral("is damaged or not a property list of a dictionary")))
        return std::nullopt;
    m_hasFoundDamagedFile = true;
    return readEarlierValues();
}

std::optional<QVariantMap> UserDefaults::readEarlierValues() {
    if (m_earlierValues || m_earlierIniFile.path().isEmpty())
        return m_earlierValues.value_or(QVariantMap());
    const std::optional<QByteArray> bytes = m_earlierIniFile.read();
    if (bytes)
        m_earlierValues = iniValues(*bytes);
    return m_earlierValues;
}

} // namespace foundation
