#pragma once

// A profile of the app's own: its XDG configuration, data and cache folders under a temporary folder,
// with the environment that starts the app on it, offscreen. Its configuration or data home may be
// another profile's, so that two profiles share one folder.

#include <algorithm>

#include <sys/stat.h>

#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QDirIterator>
#include <QMap>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include "support/TestFiles.h"

class AppProfile {
public:
    AppProfile()
        : m_configurationHome(m_root.filePath(QStringLiteral("config")))
        , m_dataHome(m_root.filePath(QStringLiteral("data"))) {}

    QString root() const { return m_root.path(); }
    const QString& configurationHome() const { return m_configurationHome; }
    const QString& dataHome() const { return m_dataHome; }
    void setConfigurationHome(const QString& path) { m_configurationHome = path; }
    void setDataHome(const QString& path) { m_dataHome = path; }
    // The person's runtime folder, as a desktop session gives one; none unless set.
    void setRuntimeFolder(const QString& path) { m_runtimeFolder = path; }

    // The folders the app writes, as it finds them from the environment below.
    QStringList folders() const {
        return {m_configurationHome + QStringLiteral("/5775"), m_dataHome + QStringLiteral("/5775")};
    }

    QProcessEnvironment environment() const {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), m_configurationHome);
        environment.insert(QStringLiteral("XDG_DATA_HOME"), m_dataHome);
        environment.insert(QStringLiteral("XDG_CACHE_HOME"), m_root.filePath(QStringLiteral("cache")));
        if (m_runtimeFolder.isEmpty())
            environment.remove(QStringLiteral("XDG_RUNTIME_DIR"));
        else
            environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_runtimeFolder);
        return environment;
    }

    // Every file under the profile's folders with a hash of its bytes; the sockets apps listen at
    // are no files to read.
    QMap<QString, QByteArray> files() const {
        QMap<QString, QByteArray> hashes;
        QDirIterator files(m_root.path(), QDir::Files | QDir::Hidden | QDir::System,
                           QDirIterator::Subdirectories);
        while (files.hasNext()) {
            QFile file(files.next());
            if (files.fileInfo().exists() && !files.fileInfo().isFile())
                continue;
            EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
            hashes.insert(file.fileName(),
                          QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256));
        }
        return hashes;
    }

    // Whether the process holds the kernel's lock on every folder of the profile.
    bool isHeldBy(qint64 pid) const {
        const QStringList locks = QString::fromLatin1(fileBytes(QStringLiteral("/proc/locks"))).split('\n');
        for (const QString& folder : folders()) {
            struct stat status = {};
            if (stat(QFile::encodeName(folder).constData(), &status) != 0)
                return false;
            // "1: FLOCK  ADVISORY  WRITE 4711 fe:00:123456 0 EOF": the holder, then device and inode.
            const auto heldByThePid = [&](const QString& line) {
                const QStringList fields = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
                return fields.size() > 5 && fields.at(1) == QStringLiteral("FLOCK") &&
                       fields.at(4) == QString::number(pid) &&
                       fields.at(5).endsWith(QStringLiteral(":%1").arg(status.st_ino));
            };
            if (std::none_of(locks.begin(), locks.end(), heldByThePid))
                return false;
        }
        return true;
    }

private:
    QTemporaryDir m_root;
    QString m_configurationHome;
    QString m_dataHome;
    QString m_runtimeFolder;
};
