#pragma once

// The endpoints of the directory search service under "kvserver/api/v1": free-text search with
// paging, nearby category search, entry details, address lookup, the telemarketing numbers and
// the usage-event upload, answered from the sample directory. Replies carry media addresses made
// absolute on the service's base URL. GUI thread.

#include "devserver/Directory.h"
#include "devserver/FreeTextSearch.h"
#include "devserver/HttpReply.h"
#include "devserver/MediaLinks.h"
#include "devserver/RecordedRequest.h"

#include <QJsonObject>
#include <QList>
#include <QUrl>

namespace devserver {

class Router;

class DirectoryService {
public:
    explicit DirectoryService(const QString& dataDirectory);

    void addRoutes(Router& router);
    void setBaseUrl(const QUrl& baseUrl) { m_baseUrl = baseUrl; }
    std::shared_ptr<const Directory> directory() const { return m_directory; }
    QList<QJsonObject> uploadedEvents() const { return m_uploadedEvents; }
    void clearUploadedEvents() { m_uploadedEvents.clear(); }

private:
    HttpReply freeText(const RecordedRequest& request) const;
    HttpReply category(const RecordedRequest& request, const QString& wireName) const;
    HttpReply details(const QString& resultId) const;
    HttpReply addressLookup(const RecordedRequest& request) const;
    HttpReply telemarketing() const;
    HttpReply clientEvents(const RecordedRequest& request);

    MediaLinks media() const;

    std::shared_ptr<const Directory> m_directory;
    FreeTextSearch m_freeTextSearch;
    QUrl m_baseUrl;
    QList<QJsonObject> m_uploadedEvents;
};

} // namespace devserver
