#pragma once

// Makes the home-page link row that both the fact rows and the action rows of a details page
// show. GUI thread only.

#include <optional>

#include <QString>

#include "DetailData.h"

class CommonDetailsDataFactory {
public:
    // Nothing for an empty address. The row shows the display value, or the address when that is
    // empty, and the named icon (none for an empty name). Where the device opens the completed
    // address (ClientEventUtils::completedWebAddress), a tap logs "homepage" for the entry id (when
    // there is one) and opens it; elsewhere the row has no action.
    static std::optional<DetailData> detailDataFrom(const QString& address, const QString& displayValue,
                                                    const QString& imageName, const QString& title,
                                                    const QString& entryId);
};
