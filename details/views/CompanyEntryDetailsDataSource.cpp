/*
 * Adapts a company's details result to the details page. It keeps a distance text of its own, and
 * offers a video only when it has a thumbnail and a playable address. Authorization marks become
 * left-aligned image rows that may wrap.
 */
#include "CompanyEntryDetailsDataSource.h"

#include "client/location/NearByUtil.h"
#include "details/media/VideoUtils.h"

CompanyEntryDetailsDataSource::CompanyEntryDetailsDataSource(const DetailsResult& details)
    : EntryDetailsScrollViewDataSource(details) {
    // The entry is shared with the result list and the details cache, so the page keeps its own text.
    const QString fromHere = NearByUtil::convertToDistanceText(entry()->streetAddress);
    // Example: an address that yields a distance text uses it; an empty result falls back to the
    // entry's stored distance.
    m_distanceDisplayValue = fromHere.isEmpty() ? entry()->distanceDisplayValue : fromHere;
}

QString CompanyEntryDetailsDataSource::summaryMinorTitle() const {
    return withCrowFliesNote(m_distanceDisplayValue);
}

std::optional<Video> CompanyEntryDetailsDataSource::videoDetails() const {
    const Video& video = entry()->video;
    // A video with no thumbnail, or with an address that cannot be shown, leaves the page without
    // a video section.
    if (video.thumbnailUri.isEmpty() || !VideoUtils::canShowVideoUrl(video.videoUri))
        return std::nullopt;
    return video;
}

std::optional<DetailsDataSource> CompanyEntryDetailsDataSource::authorizationMarkDetailsDataSource() const {
    // Absent marks mean no section; an empty list still gives a data source, with no rows.
    if (!entry()->authorizationMarks)
        return std::nullopt;
    return DetailsDataSource(toDetailDataArr(*entry()->authorizationMarks));
}

QList<DetailData> CompanyEntryDetailsDataSource::toDetailDataArr(const QList<AuthorizationMark>& marks) {
    QList<DetailData> rows;
    for (const AuthorizationMark& mark : marks) {
        DetailData row;
        row.imageUrl = mark.imagePath;
        row.value = mark.caption;
        row.valueAlignment = Qt::AlignLeft;
        row.canUseNewLine = true;
        rows.append(row);
    }
    return rows;
}
