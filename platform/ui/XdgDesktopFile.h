#pragma once

// What a desktop file says of the program that starts its application, read as far as telling
// whether that program is there to run: the first word of its Exec key, unquoted by the desktop
// entry rules, and its TryExec key, each found on the PATH unless given with its path. The file is
// only read; nothing is run. Any thread.

#include <QString>

namespace ui {

class XdgDesktopFile {
public:
    explicit XdgDesktopFile(const QString& path);

    // Whether the program of the Exec key, and that of the TryExec key where there is one, exist
    // and may be run.
    bool canRun() const;

private:
    void readDesktopEntryGroup(const QString& path);
    // A string value with its escapes (\s, \n, \t, \r, \\) resolved.
    static QString unescaped(const QString& value);
    // The first argument of an Exec value, its quotes removed; empty when there is none.
    static QString firstArgument(const QString& exec);
    static QString quotedArgument(const QString& exec, qsizetype openingQuote);
    static bool isRunnable(const QString& program);

    QString m_exec;
    QString m_tryExec;
};

} // namespace ui
