#pragma once

// Debug and error lines for the system log. Error lines read "<%p %@:(%d)> %@":
// the object, the source file, the line and the message. Verbose lines, which only help while
// debugging, go to the logging category "5775.verbose", off unless turned on
// (QT_LOGGING_RULES="5775.verbose=true").

#include <functional>

#include <QSet>
#include <QString>

class QUrl;

namespace foundation {

class Log {
public:
    enum class Level { Verbose, Debug, Error };
    using Sink = std::function<void(Level, const QString& line)>;

    static void verbose(const QString& message);
    static void debug(const QString& message);
    static void error(const void* object, const char* file, int line, const QString& message);
    static QString errorLine(const void* object, const char* file, int line, const QString& message);

    // What a line may show of a URL: its scheme, host and port, and of its path only the words
    // set with setPathWords; any other path segment (a name, an id, an e-mail address, a number)
    // shows as kIdPlaceholder. No query, fragment or user info, which carry what the user typed,
    // where they are and who they are.
    static inline const QString kIdPlaceholder = QStringLiteral("<id>");
    static QString urlForLog(const QUrl& url);
    // The path words a line may show: the service's own, which tell what failed without telling
    // whom it was about. None until they are set.
    static void setPathWords(QSet<QString> words);
    // What a line may show of a body: its size and content type, never its bytes, which may echo
    // the request.
    static QString bodyForLog(const QByteArray& body, const QByteArray& contentType);

    // Tests capture log lines, verbose ones too; an empty sink restores the system log.
    static void setSink(Sink sink);
};

} // namespace foundation

#define QV_LOG_ERROR(object, message) ::foundation::Log::error((object), __FILE__, __LINE__, (message))
