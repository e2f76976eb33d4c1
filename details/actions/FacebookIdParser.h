#pragma once

// Finds the social network's page id of a profile address: in the path (/pages/Name/123), in the
// "id" query value, or by asking the network's public graph for a bare page name. Class-level
// only; fetchId blocks and runs on a background thread, the rest anywhere.

#include <optional>

#include <QString>
#include <QUrl>

#include "platform/foundation/Error.h"

class FacebookIdParser {
public:
    // The id in the path, else in the "id" query value; empty for neither or no URL.
    static QString parseId(const QString& url);
    // The last of exactly four path components ("/" first) whose second is "p", "pages" or "people".
    static QString parseIdInPath(const QUrl& url);
    // The decoded value of the first query pair with that decoded name ("+" reads as a blank).
    static QString parseIdWithParamName(const QString& paramName, const QUrl& url);
    // Asks the graph for an address of exactly one page name: its "id", empty when there is none
    // or the address is of another shape (no request then). A transport error goes to error.
    static QString fetchId(const QString& url, std::optional<foundation::Error>& error);

private:
    // The path split at "/", the leading "/" counting as the first component.
    static QStringList pathComponents(const QUrl& url);
};
