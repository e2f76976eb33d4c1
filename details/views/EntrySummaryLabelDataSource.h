#pragma once

// What the summary header of a details page shows. GUI thread only.

#include <QString>

#include "client/model/Logo.h"

class EntrySummaryLabelDataSource {
public:
    virtual ~EntrySummaryLabelDataSource() = default;

    virtual QString summaryTitle() const = 0;
    virtual QString summarySubTitle() const = 0;
    virtual QString summarySubSubTitle() const = 0;
    virtual QString summaryMinorTitle() const = 0;
    virtual Logo summaryLogo() const = 0;
    // Empty when the entry has no profile image.
    virtual QString profileImageUrl() const = 0;
};
