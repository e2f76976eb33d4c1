#pragma once

// The app's user defaults: a persistent key-value store over QSettings. Safe from any thread.

#include <memory>

#include <QByteArray>
#include <QMutex>
#include <QSettings>
#include <QString>
#include <QVariant>

namespace foundation {

class UserDefaults {
public:
    explicit UserDefaults(const QString& filePath);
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

    void setObject(const QString& key, const QVariant& value);
    void setString(const QString& key, const QString& value) { setObject(key, value); }
    void setBool(const QString& key, bool value) { setObject(key, value); }
    void setInteger(const QString& key, qint64 value) { setObject(key, value); }
    void setData(const QString& key, const QByteArray& value) { setObject(key, value); }
    void remove(const QString& key);

    // Writes pending changes to disk and reads changes made by others.
    void synchronize();

private:
    mutable QMutex m_mutex;
    std::unique_ptr<QSettings> m_settings;
};

} // namespace foundation
