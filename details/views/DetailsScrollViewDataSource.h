#pragma once

// Everything a details page shows of one entry, besides its summary. GUI thread only.

#include <optional>

#include <QGeoCoordinate>

#include "client/model/PhotoAlbum.h"
#include "client/model/Video.h"
#include "details/rows/DetailsDataSource.h"
#include "details/views/EntrySummaryLabelDataSource.h"

class DetailsScrollViewDataSource : public EntrySummaryLabelDataSource {
public:
    // The id the page's own actions log with; empty for none.
    virtual QString eventEntryId() const = 0;
    virtual QGeoCoordinate coordinate() const = 0;
    virtual std::optional<DetailsDataSource> actionDetailsDataSource() = 0;
    virtual std::optional<DetailsDataSource> entryDetailsDataSource() = 0;
    virtual std::optional<Video> videoDetails() const = 0;
    // Empty when there is none.
    virtual QString infoText() const = 0;
    virtual std::optional<PhotoAlbum> photoAlbum() const = 0;
    virtual std::optional<DetailsDataSource> authorizationMarkDetailsDataSource() const = 0;
};
