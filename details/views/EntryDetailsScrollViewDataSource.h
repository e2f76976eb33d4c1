#pragma once

// What the company and person details pages answer alike: the address lines, the position, the
// photo album and the row lists made by their DetailsDataFactory. GUI thread only.

#include <memory>

#include "client/details/DetailsResult.h"
#include "details/rows/DetailsDataFactory.h"
#include "details/views/DetailsScrollViewDataSource.h"
#include "platform/foundation/Strings.h"

template <typename EntryType> class EntryDetailsScrollViewDataSource : public DetailsScrollViewDataSource {
public:
    const DetailsResult& details() const { return m_detailsFactory.detailsResult(); }
    const std::shared_ptr<EntryType>& entry() const { return m_entry; }
    DetailsDataFactory& detailsFactory() { return m_detailsFactory; }

    QString summarySubTitle() const override { return m_entry->streetAddress.displayValue; }
    QString summarySubSubTitle() const override { return m_entry->postAddress.displayValue; }
    QGeoCoordinate coordinate() const override { return m_entry->streetAddress.coordinate; }
    std::optional<DetailsDataSource> actionDetailsDataSource() override {
        return m_detailsFactory.actionDetailsSource();
    }
    std::optional<DetailsDataSource> entryDetailsDataSource() override {
        return m_detailsFactory.entryDetailsSource();
    }
    std::optional<PhotoAlbum> photoAlbum() const override { return m_entry->photoAlbum; }

protected:
    // The result's entry is of the entry type.
    explicit EntryDetailsScrollViewDataSource(const DetailsResult& details)
        : m_detailsFactory(details)
        , m_entry(std::static_pointer_cast<EntryType>(details.entry)) {}

    // The distance text followed by the crow-flies note; empty without a distance text.
    static QString withCrowFliesNote(const QString& distanceText) {
        if (distanceText.isEmpty())
            return {};
        return distanceText + foundation::Strings::localized(QStringLiteral("CrowFliesAppendedMsg"));
    }

private:
    DetailsDataFactory m_detailsFactory;
    std::shared_ptr<EntryType> m_entry;
};
