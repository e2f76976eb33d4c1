/*
 * Answers questions about a loaded page: whether it holds anything, where its next pages are, and
 * which campaign page fits the device.
 */
#include "SearchResult.h"

#include "client/config/Is.h"

// A missing nearby list counts as empty; the campaign and the links are not looked at.
bool SearchResult::isEmpty() const {
    return personGroups.isEmpty() && companyGroups.isEmpty() && addressEntries.isEmpty() &&
           (!nearbyEntries || nearbyEntries->isEmpty());
}

QString SearchResult::nextPageForType(int type) const {
    const QString role = nextTagForType(type);
    for (const Link& link : links) {
        if (link.rel == role)
            return link.href;
    }
    return {};
}

QString SearchResult::nextTagForType(int type) {
    switch (type) {
    case ResultTypeAddress:
        return QStringLiteral("address-next");
    case ResultTypeCompany:
        return QStringLiteral("company-next");
    case ResultTypePerson:
        return QStringLiteral("person-next");
    case ResultTypeProximity:
        return QStringLiteral("proximity-next");
    default:
        return QStringLiteral("unsupported");
    }
}

QString SearchResult::stuntUrlForDevice() const {
    if (!stuntResults)
        return {};
    // A device that is neither phone nor tablet gets a null URL, so hasStuntResultsForDevice is
    // false.
    if (Is::iPhone())
        return stuntResults->touchUrl;
    if (Is::iPad())
        return stuntResults->tabletUrl;
    return {};
}
