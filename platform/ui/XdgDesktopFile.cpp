/*
 * Reads the Exec and TryExec keys of a desktop file's [Desktop Entry] group once, in the
 * constructor, and answers canRun from them alone. Each value has its string escapes resolved
 * first; firstArgument then cuts the program out of Exec, quoted or not, and isRunnable looks it
 * up with QStandardPaths::findExecutable. A file that cannot be opened, or that has no Exec key,
 * leaves m_exec empty, so canRun is false.
 */
#include "XdgDesktopFile.h"

#include <QFile>
#include <QStandardPaths>
#include <QTextStream>

namespace ui {
namespace {

const QString kDesktopEntryGroup = QStringLiteral("[Desktop Entry]");
const QString kExecKey = QStringLiteral("Exec");
const QString kTryExecKey = QStringLiteral("TryExec");
// The escapes of a string value: a backslash and a letter of the first list stands for the character
// at the same place in the second.
const QString kEscapeLetters = QStringLiteral("sntr\\");
// Must keep the same length and order as kEscapeLetters, since unescaped takes a position found in
// that list and reads the character at it here.
const QString kEscapedCharacters = QStringLiteral(" \n\t\r\\");
// The characters that a backslash escapes inside a quoted Exec argument.
const QString kQuotedEscapes = QStringLiteral("\"`$\\");

} // namespace

XdgDesktopFile::XdgDesktopFile(const QString& path) {
    readDesktopEntryGroup(path);
}

bool XdgDesktopFile::canRun() const {
    // An empty TryExec counts as no TryExec, not as a program that is missing.
    return isRunnable(firstArgument(m_exec)) && (m_tryExec.isEmpty() || isRunnable(m_tryExec));
}

void XdgDesktopFile::readDesktopEntryGroup(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return;
    QTextStream lines(&file);
    bool inGroup = false;
    while (!lines.atEnd()) {
        const QString line = lines.readLine().trimmed();
        if (line.startsWith(QLatin1Char('['))) {
            // The group ends where the next one starts.
            if (inGroup)
                return;
            // Only that exact header opens the group; a header such as [Desktop Action new] does
            // not.
            inGroup = line == kDesktopEntryGroup;
            continue;
        }
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        // Blank lines, lines without '=', and lines such as "=x" that have no key are skipped.
        if (!inGroup || equals <= 0)
            continue;
        const QString key = line.left(equals).trimmed();
        const QString value = unescaped(line.mid(equals + 1).trimmed());
        // The first Exec and the first TryExec win; later ones are ignored. Localised keys such as
        // Exec[de] do not match, since the whole key is compared.
        if (key == kExecKey && m_exec.isEmpty())
            m_exec = value;
        else if (key == kTryExecKey && m_tryExec.isEmpty())
            m_tryExec = value;
    }
}

QString XdgDesktopFile::unescaped(const QString& value) {
    QString text;
    for (qsizetype i = 0; i < value.size(); ++i) {
        // A backslash before a letter outside the list, or at the very end, stays as it is: a\sb
        // becomes "a b", while \q keeps both characters.
        const qsizetype escape = value.at(i) == QLatin1Char('\\') && i + 1 < value.size()
                                     ? kEscapeLetters.indexOf(value.at(i + 1))
                                     : -1;
        if (escape < 0) {
            text += value.at(i);
        } else {
            text += kEscapedCharacters.at(escape);
            // Skips the escape letter that has just been resolved.
            ++i;
        }
    }
    return text;
}

QString XdgDesktopFile::firstArgument(const QString& exec) {
    qsizetype start = 0;
    while (start < exec.size() && exec.at(start).isSpace())
        ++start;
    if (start < exec.size() && exec.at(start) == QLatin1Char('"'))
        return quotedArgument(exec, start);
    qsizetype end = start;
    // An unquoted argument ends at the first whitespace: "  /usr/bin/app %u" gives "/usr/bin/app".
    while (end < exec.size() && !exec.at(end).isSpace())
        ++end;
    return exec.mid(start, end - start);
}

// An argument without its closing quote is none.
QString XdgDesktopFile::quotedArgument(const QString& exec, qsizetype openingQuote) {
    QString argument;
    for (qsizetype i = openingQuote + 1; i < exec.size(); ++i) {
        const QChar c = exec.at(i);
        if (c == QLatin1Char('"'))
            return argument;
        // Only a backslash before one of those characters is dropped: "my \"app\"" gives my "app",
        // while a backslash before any other character is kept.
        if (c == QLatin1Char('\\') && i + 1 < exec.size() && kQuotedEscapes.contains(exec.at(i + 1)))
            ++i;
        argument += exec.at(i);
    }
    return QString();
}

bool XdgDesktopFile::isRunnable(const QString& program) {
    // A bare name is searched for on the PATH; a name given with its path is checked where it
    // stands.
    return !program.isEmpty() && !QStandardPaths::findExecutable(program).isEmpty();
}

} // namespace ui
