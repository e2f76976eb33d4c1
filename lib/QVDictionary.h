#pragma once

// Null-safe typed getters on JSON objects as the JSON reader delivers them. A key counts as absent
// when it is missing or holds null. A value of the wrong kind (a list or an object where a number or
// text belongs) reads as absent, so outside input never breaks a record.

#include <optional>

#include <QJsonArray>
#include <QJsonObject>
#include <QLatin1StringView>
#include <QString>

class QVDictionary {
public:
    static bool hasValueForKey(const QJsonObject& dictionary, QLatin1StringView key);
    // The stored value unchanged; an undefined value when absent.
    static QJsonValue getValueIfExistsForKey(const QJsonObject& dictionary, QLatin1StringView key);
    // The stored text; a null text when absent or not a text.
    static QString stringForKey(const QJsonObject& dictionary, QLatin1StringView key);

    static std::optional<qint32> intNumberForKey(const QJsonObject& dictionary, QLatin1StringView key);
    static std::optional<double> doubleNumberForKey(const QJsonObject& dictionary, QLatin1StringView key);
    // True for the text "true", false for the text "false", nothing for anything else.
    static std::optional<bool> boolNumberForKey(const QJsonObject& dictionary, QLatin1StringView key);
    static std::optional<qint64> longNumberForKey(const QJsonObject& dictionary, QLatin1StringView key);

    // The 32-bit value, sign-extended; 0 when absent.
    static qint64 integerForKey(const QJsonObject& dictionary, QLatin1StringView key);
    static double doubleForKey(const QJsonObject& dictionary, QLatin1StringView key);
    static bool boolForKey(const QJsonObject& dictionary, QLatin1StringView key);
    static qint64 longForKey(const QJsonObject& dictionary, QLatin1StringView key);

    // A nested object; nothing when absent or not an object.
    static std::optional<QJsonObject> dictionaryForKey(const QJsonObject& dictionary, QLatin1StringView key);
    // A nested list; nothing when absent or not a list (an empty list stays an empty list).
    static std::optional<QJsonArray> arrayForKey(const QJsonObject& dictionary, QLatin1StringView key);
};
