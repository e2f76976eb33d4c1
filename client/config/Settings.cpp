#include "Settings.h"

#include <QMutex>
#include <QUuid>

#include "platform/foundation/UserDefaults.h"

using foundation::UserDefaults;

namespace {

const QString kUuidKey = QStringLiteral("kUuidKey");

// Makes one id even when two threads ask for the first time together.
QMutex s_uuidMutex;

const QString kSearchHistoryKey = QStringLiteral("SearchHistoryEnabled");

// Off while the defaults have not been read: a choice that cannot be read is taken as the most private.
bool settingOrOn(const QString& key) {
    const UserDefaults& defaults = UserDefaults::standard();
    return defaults.hasReadFile() && (!defaults.hasValue(key) || defaults.boolValue(key));
}

} // namespace

QString Settings::uuid() {
    QMutexLocker lock(&s_uuidMutex);
    UserDefaults& defaults = UserDefaults::standard();
    QString uuid = defaults.string(kUuidKey);
    if (uuid.isEmpty()) {
        uuid = QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper();
        defaults.setString(kUuidKey, uuid);
        defaults.synchronize();
    }
    return uuid;
}

bool Settings::isSearchHistoryEnabled() {
    return settingOrOn(kSearchHistoryKey);
}

bool Settings::isSearchHistorySwitchedOff() {
    const UserDefaults& defaults = UserDefaults::standard();
    return defaults.hasReadFile() && !settingOrOn(kSearchHistoryKey);
}

bool Settings::isAnonymousDataEnabled() {
    UserDefaults::standard().synchronize();
    return settingOrOn(QStringLiteral("AnonymousDataEnabled"));
}
