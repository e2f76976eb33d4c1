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
const QString kAnonymousDataKey = QStringLiteral("AnonymousDataEnabled");

enum class Choice { On, Off, Unknown };

// A choice lost with a damaged defaults file is stored as off, so that the starts after keep it off until
// the person switches it on.
void storeOffInPlaceOfALostChoice(UserDefaults& defaults, const QString& key) {
    if (defaults.hasValue(key))
        return;
    defaults.setBool(key, false);
    defaults.synchronize();
}

// Unknown while the defaults have not been read, and, unless it is on, while they stand in for a file
// found damaged: what they hold then is no answer of the person's that anything may follow from.
Choice choice(const QString& key) {
    UserDefaults& defaults = UserDefaults::standard();
    if (!defaults.hasReadFile())
        return Choice::Unknown;
    const bool on = defaults.hasValue(key) ? defaults.boolValue(key) : !defaults.hasFoundDamagedFile();
    if (on)
        return Choice::On;
    if (!defaults.hasFoundDamagedFile())
        return Choice::Off;
    storeOffInPlaceOfALostChoice(defaults, key);
    return Choice::Unknown;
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
    return choice(kSearchHistoryKey) == Choice::On;
}

bool Settings::isSearchHistorySwitchedOff() {
    return choice(kSearchHistoryKey) == Choice::Off;
}

bool Settings::isAnonymousDataEnabled() {
    UserDefaults::standard().synchronize();
    return choice(kAnonymousDataKey) == Choice::On;
}

bool Settings::isAnonymousDataSwitchedOff() {
    return choice(kAnonymousDataKey) == Choice::Off;
}
