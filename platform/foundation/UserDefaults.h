#pragma once

// The app's user defaults: a persistent key-value store in a property-list file. Each save replaces
// the file whole, so a save the disk has no room for leaves it as it was. A file that cannot be read
// is never written over, and a read that fails never replaces the values held. Safe from any thread.

#include <optional>

#include <QByteArray>
#include <QHash>
#include <QMutex>
#include <QString>
#include <QVariant>
#include <QVariantMap>

#include "StoredFile.h"

namespace foundation {

class UserDefaults {
public:
    // A few hundred bytes hold the defaults of a real installation. Neither file is read past this, and
    // no value that would carry the property list past it is kept; this many bytes of the slowest
    // property list still read within a fraction of a second.
    static constexpr qint64 kMaximumFileBytes = 128 * 1024;

    // The store in the property-list file. While that file does not exist, and in place of one that
    // is damaged (which is moved aside), the store reads the INI file that earlier versions kept
    // their defaults in, when one is named; the first save writes its values on into the property
    // list and leaves the INI file as it is. What saves killed midway left beside the file goes.
    explicit UserDefaults(const QString& filePath, const QString& earlierIniFilePath = QString());
    Q_DISABLE_COPY_MOVE(UserDefaults)

    // The shared store; its file lives in the app's config location unless a test moved it.
    static UserDefaults& standard();
    // Tests point the shared store at a file of their own; an empty path restores the default.
    static void setStandardStoreFile(const QString& filePath);

    // Whether the values held are what the file holds: it has been read, or found missing, since the
    // store was made. Until then the person's choices are not known.
    bool hasReadFile() const;
    // Whether the store has found its file damaged and moved it aside since it was made: the values that
    // file held are lost, the person's choices among them, and the INI file's stand in for them, or none.
    // A counter held may be behind the one the lost file had. It stays so while the store lives, whatever
    // is saved since.
    bool hasFoundDamagedFile() const;

    bool hasValue(const QString& key) const;
    QVariant object(const QString& key) const;
    QString string(const QString& key) const;
    bool boolValue(const QString& key) const;
    qint64 integer(const QString& key) const;
    QByteArray data(const QString& key) const;

    // A value that a property list cannot hold, or that would carry the file past kMaximumFileBytes,
    // is refused and logged: it would stop every later save.
    void setObject(const QString& key, const QVariant& value);
    void setString(const QString& key, const QString& value) { setObject(key, value); }
    void setBool(const QString& key, bool value) { setObject(key, value); }
    void setInteger(const QString& key, qint64 value) { setObject(key, value); }
    void setData(const QString& key, const QByteArray& value) { setObject(key, value); }
    void remove(const QString& key);

    // Reads the file again, for changes made by others, and writes the changes made here since the
    // last save over them; true when every value is stored. Changes that cannot be written stay
    // pending, and in memory, for the next call; changes not yet synchronized are lost when the store
    // goes. A file that cannot be read now is not written, and the values held stay as they are.
    // Until the file has been read once, what it holds wins over the changes made here meanwhile.
    bool synchronize();
    // What kept the last synchronize() from storing every change, as the log told it of the file; empty
    // after one that stored them all, and where nothing was told of the file.
    QString problem() const;

private:
    // What the file holds; none when it cannot be read now.
    std::optional<QVariantMap> readStoredValues();
    std::optional<QVariantMap> readEarlierValues();
    void applyPendingChanges(QVariantMap& values);
    static bool fitsInFile(const QByteArray& propertyList);
    bool save(const QVariantMap& values);

    StoredFile m_file;
    StoredFile m_earlierIniFile;
    mutable QMutex m_mutex;
    // What the file held when last read, with the pending changes.
    QVariantMap m_values;
    // The values set since the last save, and an invalid QVariant for each key removed.
    QHash<QString, QVariant> m_pendingChanges;
    // Whether the file has been read, or found missing, since the store was made.
    bool m_hasReadFile = false;
    bool m_hasFoundDamagedFile = false;
    // What the INI file held, read once.
    std::optional<QVariantMap> m_earlierValues;
};

} // namespace foundation
