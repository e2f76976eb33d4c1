#pragma once

// A desktop with no application for any address while it lives: XDG folders of its own, where a
// test registers the applications it wants, and a PATH with no program on it but those a test puts
// there: the stand-in xdg-open, which notes each address it is handed and the session it runs in, or
// Debian's own. The environment is restored when it ends.

#include <algorithm>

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
    // Where an application is registered for a scheme: the user's mimeapps.list, or the cache of the
    // user's applications folder (mimeinfo.cache, as update-desktop-database writes it).
    enum class Registry { MimeAppsList, MimeInfoCache };
    // A command whose program is there to run.
    static constexpr const char* kInstalledCommand = "/bin/true %u";

    // Registers an application for the scheme's addresses and installs its desktop file, which runs
    // the command.
    void registerApplicationFor(const QString& scheme, const QByteArray& command = kInstalledCommand,
                                Registry registry = Registry::MimeAppsList) {
        const QByteArray association =
            QStringLiteral("x-scheme-handler/%1=%1.desktop;\n").arg(scheme).toUtf8();
        if (registry == Registry::MimeAppsList) {
            m_listed += association;
            write("XDG_CONFIG_HOME", QStringLiteral("mimeapps.list"), "[Default Applications]\n" + m_listed);
        } else {
            m_cached += association;
            write("XDG_DATA_HOME", QStringLiteral("applications/mimeinfo.cache"),
                  "[MIME Cache]\n" + m_cached);
        }
        installDesktopFile(scheme + QStringLiteral(".desktop"), command);
    }
    void installDesktopFile(const QString& name, const QByteArray& command = kInstalledCommand) const {
        write("XDG_DATA_HOME", QStringLiteral("applications/") + name,
              "[Desktop Entry]\nType=Application\nName=" + name.toUtf8() + "\nExec=" + command + "\n");
    }
    // Puts Debian's own xdg-open and the tools it runs on the PATH, on a desktop that it takes for a
    // plain one with a display, so that it opens an address with the application registered for its
    // scheme. Where it finds none, it tries a browser that does not exist, never one of the machine's.
    void useDebianXdgOpen() {
        setVariable("PATH", folder("PATH").toUtf8() + ":/usr/bin:/bin");
        setVariable("XDG_CURRENT_DESKTOP", "X-Generic");
        setVariable("DISPLAY", ":5775");
        setVariable("BROWSER", folder("PATH").toUtf8() + "/no-browser");
    }
    // Writes an executable shell script of the lines into the folder of the PATH; its path.
    QString installProgram(const QString& name, const QByteArray& lines) const {
        write("PATH", name, "#!/bin/sh\n" + lines);
        const QString program = folder("PATH") + QLatin1Char('/') + name;
        QFile::setPermissions(program, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        return program;
    }
    // Puts the stand-in xdg-open on the PATH. With a status other than 0 it fails as xdg-open does
    // where no method opens the address (status 3): it says so on its error output, naming the
    // address, and ends with that status.
    void installXdgOpen(int exitStatus = 0) const {
        // The sixth field of its status line is its session id.
        QByteArray script = "read -r pid name state parent group session rest < /proc/$$/stat\n";
        script += "printf '%s\\n' \"$session\" >> '" + sessionsPath().toUtf8() + "'\n";
        if (exitStatus != 0)
            script += "echo \"xdg-open: no method available for opening '$1'\" >&2\n";
        script += "printf '%s\\n' \"$1\" >> '" + notesPath().toUtf8() + "'\n";
        script += "exit " + QByteArray::number(exitStatus) + "\n";
        installProgram(QStringLiteral("xdg-open"), script);
    }
    // The addresses the stand-in xdg-open was handed so far, oldest first.
    QStringList handedToXdgOpen() const { return notesIn(notesPath()); }
    // The same, once there are that many.
    QStringList handedToXdgOpen(qsizetype count) const {
        QStringList notes;
        processEventsUntil([&] {
            notes = handedToXdgOpen();
            return notes.size() >= count;
        });
        return notes;
    }
    // The session id of each stand-in xdg-open that has noted its address, oldest first.
    QList<qint64> xdgOpenSessions() const {
        QList<qint64> sessions;
        for (const QString& note : notesIn(sessionsPath()))
            sessions.append(note.toLongLong());
        return sessions;
    }

private:
    // Sets the variable, restored when the desktop ends.
    void setVariable(const char* name, const QByteArray& value) {
        const bool saved = std::any_of(m_saved.cbegin(), m_saved.cend(), [name](const auto& variable) {
            return qstrcmp(variable.first, name) == 0;
        });
        if (!saved)
            m_saved.append({name, qgetenv(name)});
        qputenv(name, value);
    }
    QString folder(const char* variable) const { return m_dir.filePath(QString::fromLatin1(variable)); }
    QString notesPath() const { return m_dir.filePath(QStringLiteral("handed-to-xdg-open")); }
    QString sessionsPath() const { return m_dir.filePath(QStringLiteral("xdg-open-sessions")); }
    // The notes in the file so far, oldest first.
    static QStringList notesIn(const QString& path) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return {};
        QStringList notes = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
        // A note is whole once its line has ended.
        notes.removeLast();
        return notes;
    }

    QTemporaryDir m_dir;
    QList<std::pair<const char*, QByteArray>> m_saved;
    QByteArray m_listed;
    QByteArray m_cached;
};
