/*
 * Supplies a person's summary title and distance line. The title joins only the non-empty first
 * and last names with one space, so two empty names give an empty title.
 */
#include "PersonEntryDetailsDataSource.h"

#include "client/location/NearByUtil.h"

PersonEntryDetailsDataSource::PersonEntryDetailsDataSource(const DetailsResult& details)
    : EntryDetailsScrollViewDataSource(details) {}

QString PersonEntryDetailsDataSource::summaryTitle() const {
    QStringList names;
    for (const QString& name : {entry()->firstName, entry()->lastName}) {
        if (!name.isEmpty())
            names.append(name);
    }
    return names.join(QLatin1Char(' '));
}

QString PersonEntryDetailsDataSource::summaryMinorTitle() const {
    return withCrowFliesNote(NearByUtil::convertToDistanceText(entry()->streetAddress));
}
