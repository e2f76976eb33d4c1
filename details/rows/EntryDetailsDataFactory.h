#pragma once

// Makes the fact rows of a details page: numbers, addresses, e-mail, home page, opening hours,
// industry, credit rating and plain labelled values. A maker with nothing to show gives no row.
// Class-level only; GUI thread only.

#include <optional>

#include <QString>

#include "client/model/ContactPointTypeHelper.h"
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
    // A main contact point's number where no action row shows it: the device cannot call, nor
    // text a mobile number. Titled with the label, or as a landline or a mobile by the type;
    // without an action.
    static Row mainNumberDetailWithNumber(const QString& number, const QString& label, ContactPointType type);
    // A main Skype address where nothing on the device opens it, so that no action row shows it:
    // the display value, or the address without one; without an action.
    static Row skypeDetailWithAddress(const QString& address, const QString& displayValue);
    static Row addressDetailWithAddress(const QString& address);
    static Row postAddressDetailWithAddress(const QString& address);
    static Row emailDetailWithAddress(const QString& address, const QString& entryId);
    static Row homePageDetailWithUrl(const QString& url, const QString& displayValue, const QString& entryId);
    // A main home page where nothing on the device opens it, so that no action row shows it; without
    // an action.
    static Row mainHomePageDetailWithUrl(const QString& url, const QString& displayValue,
                                         const QString& entryId);
    static Row openingHoursDetailWithOpeningHours(const QString& openingHours);
    static Row industryDetailWithIndustry(const QString& industry);
    static Row ratingDetailWithCreditRating(const CreditRating& creditRating);
    // A plain wrapping row; none when both texts are empty.
    static Row detailWithTitle(const QString& title, const QString& value);

private:
    static Row callableRow(const QString& title, const QString& number, const QString& entryId);
    static Row plainRow(const QString& title, const QString& value, bool canUseNewLine);
    // The label, or the text of the title key without one.
    static QString labelOr(const QString& label, const char* titleKey);
};
