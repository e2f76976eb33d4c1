#pragma once

// A desktop with no application for any address while it lives: XDG folders of its own, where a
// test registers the applications it wants, and a PATH with no program on it but the stand-in
// xdg-open that a test may put there, which notes each address it is handed. The environment is
// restored when it ends.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <QTemporaryDir>

#include "support/EventLoop.h"

class BareDesktop {
public:
    BareDesktop() {
        for (const char* name :
             {"XDG_CONFIG_HOME", "XDG_CONFIG_DIRS", "XDG_DATA_HOME", "XDG_DATA_DIRS", "PATH"}) {
            m_saved.append({name, qgetenv(name)});
            QDir().mkpath(folder(name));
            qputenv(name, folder(name).toUtf8());
        }
    }
    ~BareDesktop() {
        for (const auto& [name, value] : m_saved) {
            if (value.isNull())
                qunsetenv(name);
            else
                qputenv(name, value);
        }
    }
    Q_DISABLE_COPY_MOVE(BareDesktop)

    // Writes the file below the folder that the environment variable names.
    void write(const char* variable, const QString& relativePath, const QByteArray& content) const {
        const QString path = folder(variable) + QLatin1Char('/') + relativePath;
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
    // Registers an application for the scheme's addresses, as the user's mimeapps.list does.
    void registerApplicationFor(const QString& scheme) {
        m_registered += QStringLiteral("x-scheme-handler/%1=%1.desktop\n").arg(scheme).toUtf8();
        write("XDG_CONFIG_HOME", QStringLiteral("mimeapps.list"), "[Default Applications]\n" + m_registered);
    }
    // Puts the stand-in xdg-open on the PATH.
    void installXdgOpen() const {
        const QString program = folder("PATH") + QStringLiteral("/xdg-open");
        write("PATH", QStringLiteral("xdg-open"),
              "#!/bin/sh\nprintf '%s\\n' \"$1\" >> '" + notesPath().toUtf8() + "'\n");
        QFile::setPermissions(program, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    // The addresses the stand-in xdg-open was handed, oldest first, once there are that many.
    QStringList handedToXdgOpen(qsizetype count) const {
        QStringList notes;
        processEventsUntil([&] {
            QFile file(notesPath());
            if (!file.open(QIODevice::ReadOnly))
                return false;
            notes = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
            // A note is whole once its line has ended.
            notes.removeLast();
            return notes.size() >= count;
        });
        return notes;
    }

private:
    QString folder(const char* variable) const { return m_dir.filePath(QString::fromLatin1(variable)); }
    QString notesPath() const { return m_dir.filePath(QStringLiteral("handed-to-xdg-open")); }

    QTemporaryDir m_dir;
    QList<std::pair<const char*, QByteArray>> m_saved;
    QByteArray m_registered;
};
