#pragma once

// The app's user defaults: a persistent key-value store in a property-list file. Each save replaces
// the file whole, so a save the disk has no room for leaves it as it was. Safe from any thread.

#include <QByteArray>
#include <QHash>
#include <QMutex>
#include <QString>
#include <QVariant>
#include <QVariantMap>

namespace foundation {

class UserDefaults {
public:
    // The store in the property-list file. While that file does not exist, the store reads the INI
    // file that earlier versions kept their defaults in, when one is named; the first save writes its
    // values on into the property list and leaves the INI file as it is.
    explicit UserDefaults(const QString& filePath, const QString& earlierIniFilePath = QString());
    Q_DISABLE_COPY_MOVE(UserDefaults)

    // The shared store; its file lives in the app's config location unless a test moved it.
    static UserDefaults& standard();
    // Tests point the shared store at a file of their own; an empty path restores the default.
    static void setStandardStoreFile(const QString& filePath);

    bool hasValue(const QString& key) const;
    QVariant object(const QString& key) const;
    QString string(const QString& key) const;
    bool boolValue(const QString& key) const;
    qint64 integer(const QString& key) const;
    QByteArray data(const QString& key) const;

    // A value that a property list cannot hold is refused and logged: it would stop every later save.
    void setObject(const QString& key, const QVariant& value);
    void setString(const QString& key, const QString& value) { setObject(key, value); }
    void setBool(const QString& key, bool value) { setObject(key, value); }
    void setInteger(const QString& key, qint64 value) { setObject(key, value); }
    void setData(const QString& key, const QByteArray& value) { setObject(key, value); }
    void remove(const QString& key);

    // Reads the file again, for changes made by others, and writes the changes made here since the
    // last save over them. Changes that cannot be written stay pending, and in memory, for the next
    // call; changes not yet synchronized are lost when the store goes.
    void synchronize();

private:
    QVariantMap readStoredValues() const;
    bool save(const QVariantMap& values) const;

    const QString m_filePath;
    const QString m_earlierIniFilePath;
    mutable QMutex m_mutex;
    // What the file held when last read, with the pending changes.
    QVariantMap m_values;
    // The values set since the last save, and an invalid QVariant for each key removed.
    QHash<QString, QVariant> m_pendingChanges;
};

} // namespace foundation
