#pragma once

// Null-safe typed getters on dictionaries read from JSON or property lists. A key counts as
// absent when it is missing or holds null. A value of the wrong kind (a list or a dictionary where
// a number or text belongs) reads as absent, so outside input never breaks a record.

#include <optional>

#include <QString>
#include <QVariantMap>

class QVDictionary {
public:
    static bool hasValueForKey(const QVariantMap& dictionary, const QString& key);
    // The stored value unchanged; an invalid value when absent.
    static QVariant getValueIfExistsForKey(const QVariantMap& dictionary, const QString& key);
    // The stored text; a null text when absent or not a text.
    static QString stringForKey(const QVariantMap& dictionary, const QString& key);

    static std::optional<qint32> intNumberForKey(const QVariantMap& dictionary, const QString& key);
    static std::optional<double> doubleNumberForKey(const QVariantMap& dictionary, const QString& key);
    // True for the text "true", false for the text "false", nothing for anything else.
    static std::optional<bool> boolNumberForKey(const QVariantMap& dictionary, const QString& key);
    static std::optional<qint64> longNumberForKey(const QVariantMap& dictionary, const QString& key);

    // The 32-bit value, sign-extended; 0 when absent.
    static qint64 integerForKey(const QVariantMap& dictionary, const QString& key);
    static double doubleForKey(const QVariantMap& dictionary, const QString& key);
    static bool boolForKey(const QVariantMap& dictionary, const QString& key);
    static qint64 longForKey(const QVariantMap& dictionary, const QString& key);

    // A nested dictionary; nothing when absent or not a dictionary.
    static std::optional<QVariantMap> dictionaryForKey(const QVariantMap& dictionary, const QString& key);
    // A nested list; nothing when absent or not a list (an empty list stays an empty list).
    static std::optional<QVariantList> arrayForKey(const QVariantMap& dictionary, const QString& key);
};
