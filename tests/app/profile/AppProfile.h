#pragma once

// A profile of the app's own: its XDG configuration, data and cache folders under a temporary folder,
// with the environment that starts the app on it, offscreen.

#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QDirIterator>
#include <QLockFile>
#include <QMap>
#include <QProcessEnvironment>
#include <QTemporaryDir>

class AppProfile {
public:
    // The folders the app writes, as it finds them from the environment below.
    QStringList folders() const {
        return {m_root.filePath(QStringLiteral("config/5775")), m_root.filePath(QStringLiteral("data/5775"))};
    }
    QString lockPath(const QString& folder) const { return folder + QStringLiteral("/instance.lock"); }

    QProcessEnvironment environment() const {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), m_root.filePath(QStringLiteral("config")));
        environment.insert(QStringLiteral("XDG_DATA_HOME"), m_root.filePath(QStringLiteral("data")));
        environment.insert(QStringLiteral("XDG_CACHE_HOME"), m_root.filePath(QStringLiteral("cache")));
        return environment;
    }

    // Every file under the profile's folders with a hash of its bytes.
    QMap<QString, QByteArray> files() const {
        QMap<QString, QByteArray> hashes;
        QDirIterator files(m_root.path(), QDir::Files | QDir::Hidden | QDir::System,
                           QDirIterator::Subdirectories);
        while (files.hasNext()) {
            QFile file(files.next());
            EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
            hashes.insert(file.fileName(),
                          QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256));
        }
        return hashes;
    }

    // Whether every lock of the profile names the process as its owner.
    bool isHeldBy(qint64 pid) const {
        for (const QString& folder : folders()) {
            qint64 owner = 0;
            QString host;
            QString application;
            if (!QLockFile(lockPath(folder)).getLockInfo(&owner, &host, &application) || owner != pid)
                return false;
        }
        return true;
    }

private:
    QTemporaryDir m_root;
};
