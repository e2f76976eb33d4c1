#pragma once

// Free-text replies built from the sample directory's persons and companies, as the service
// sends them: half persons, half companies, in groups of ten hits.

#include <memory>

#include <QByteArray>

class QVHttpResponse;
class SearchResult;

class SampleReplies {
public:
    static QByteArray freeTextReplyWithHits(int hits);
    // The reply read as the search facade reads it; nullptr when it is no search result.
    static std::shared_ptr<SearchResult> searchResultFrom(const QVHttpResponse& response);
};
