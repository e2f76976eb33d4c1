#pragma once

// Gives a test its own Documents folder, user defaults and (optionally) bundle, all in a
// temporary folder, and restores the defaults when it ends.

#include <QTemporaryDir>
#include <QVariantMap>

class TestEnvironment {
public:
    TestEnvironment();
    ~TestEnvironment();
    Q_DISABLE_COPY_MOVE(TestEnvironment)

    QString path(const QString& name) const { return m_dir.filePath(name); }
    QString documentsDirectory() const { return path(QStringLiteral("Documents")); }

    // A bundle of its own: a copy of the built one with these Constants.plist entries changed
    // (an invalid QVariant removes the key).
    void useBundleWithConstants(const QVariantMap& changes);
    // A bundle of its own whose Constants.plist holds these bytes.
    void useBundleWithConstantsFile(const QByteArray& content);

    // The file of the standard user defaults.
    QString userDefaultsFile() const { return path(QStringLiteral("defaults.plist")); }
    // The user default as its file on disk holds it: what the app would read after a crash.
    QVariant userDefaultOnDisk(const QString& key) const;

private:
    QTemporaryDir m_dir;
};
