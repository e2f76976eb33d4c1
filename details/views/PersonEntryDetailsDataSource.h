#pragma once

// The details page's content for a person: the name, addresses, distance from the last known
// position, profile picture and photos, and the rows of its DetailsDataFactory. A person's page
// logs no usage events of its own. GUI thread only.

#include "client/model/PersonEntry.h"
#include "details/views/EntryDetailsScrollViewDataSource.h"

class PersonEntryDetailsDataSource : public EntryDetailsScrollViewDataSource<PersonEntry> {
public:
    // The result's entry is a person.
    explicit PersonEntryDetailsDataSource(const DetailsResult& details);

    // First and last name; a missing one is left out.
    QString summaryTitle() const override;
    QString summaryMinorTitle() const override;
    Logo summaryLogo() const override { return {}; }
    QString profileImageUrl() const override { return entry()->profilePictures.value(0); }
    QString eventEntryId() const override { return {}; }
    std::optional<Video> videoDetails() const override { return std::nullopt; }
    QString infoText() const override { return {}; }
    std::optional<DetailsDataSource> authorizationMarkDetailsDataSource() const override {
        return std::nullopt;
    }
};
