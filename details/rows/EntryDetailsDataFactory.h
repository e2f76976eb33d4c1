#pragma once

// Makes the fact rows of a details page: numbers, addresses, e-mail, home page, opening hours,
// industry, credit rating and plain labelled values. A maker with nothing to show gives no row.
// Class-level only; GUI thread only.

#include <optional>

#include <QString>

#include "client/model/CreditRating.h"
#include "details/rows/DetailData.h"

class EntryDetailsDataFactory {
public:
    using Row = std::optional<DetailData>;

    // The number without any blank.
    static QString trimmedNumber(const QString& number);

    // A tap calls the number; where the device cannot call, the number stands without an action.
    static Row landlineDetailWithNumber(const QString& number, const QString& entryId);
    // Only where the device can call; titled with the label, or the mobile title without one.
    static Row mobileDetailWithNumber(const QString& number, const QString& label, const QString& entryId);
    // A main contact point's number where the device cannot call, so that no call row shows it:
    // titled as the mobile row, without an action. None where the device can call.
    static Row mainNumberDetailWithNumber(const QString& number, const QString& label);
    static Row addressDetailWithAddress(const QString& address);
    static Row postAddressDetailWithAddress(const QString& address);
    static Row emailDetailWithAddress(const QString& address, const QString& entryId);
    static Row homePageDetailWithUrl(const QString& url, const QString& displayValue, const QString& entryId);
    static Row openingHoursDetailWithOpeningHours(const QString& openingHours);
    static Row industryDetailWithIndustry(const QString& industry);
    static Row ratingDetailWithCreditRating(const CreditRating& creditRating);
    // A plain wrapping row; none when both texts are empty.
    static Row detailWithTitle(const QString& title, const QString& value);

private:
    static Row callableRow(const QString& title, const QString& number, const QString& entryId);
    static Row plainRow(const QString& title, const QString& value, bool canUseNewLine);
    // The label, or the mobile title without one.
    static QString mobileTitle(const QString& label);
};
