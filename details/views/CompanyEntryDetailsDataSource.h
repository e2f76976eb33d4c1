#pragma once

// The details page's content for a company: its name, addresses, distance (worked out here from
// the last known position, leaving the shared entry untouched), logo, video, info text and
// authorisation marks, and the rows of its DetailsDataFactory. GUI thread only.

#include "client/model/CompanyEntry.h"
#include "details/views/EntryDetailsScrollViewDataSource.h"

class CompanyEntryDetailsDataSource : public EntryDetailsScrollViewDataSource<CompanyEntry> {
public:
    // The result's entry is a company.
    explicit CompanyEntryDetailsDataSource(const DetailsResult& details);

    QString summaryTitle() const override { return entry()->name; }
    QString summaryMinorTitle() const override;
    Logo summaryLogo() const override { return entry()->logo; }
    QString profileImageUrl() const override { return {}; }
    QString eventEntryId() const override { return entry()->entryId(); }
    // None without a thumbnail or with an address the video player does not take.
    std::optional<Video> videoDetails() const override;
    QString infoText() const override { return entry()->infoText; }
    std::optional<DetailsDataSource> authorizationMarkDetailsDataSource() const override;
    // The company's yearly financial sections.
    DetailsDataFactory::FinancialDetails financialDataSources() {
        return detailsFactory().financialDetailsSources();
    }
    // One left-aligned, wrapping row per mark: its image and caption.
    static QList<DetailData> toDetailDataArr(const QList<AuthorizationMark>& marks);

private:
    QString m_distanceDisplayValue;
};
