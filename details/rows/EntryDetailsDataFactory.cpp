/*
 * Builds each fact row of a details page from one value, giving no row when the value is empty or
 * when an action row already shows it. Call rows go through callableRow, which needs a non-empty
 * number and a device that can call, and plain rows go through plainRow, which needs a non-empty
 * value and carries no action. The other makers add a fallback, an action or a wrap flag on top of
 * these two. The main-number, main Skype and main home-page makers repeat the device checks of the
 * action rows, so a main contact point shows as a fact only where no action shows it.
 */
#include "EntryDetailsDataFactory.h"

#include "details/actions/ClientEventUtils.h"
#include "details/rows/CommonDetailsDataFactory.h"
#include "lib/QVUrlHelper.h"
#include "platform/foundation/Strings.h"

using foundation::Strings;

// Removes only the space character and leaves other separators, so "070 12 34" becomes "0701234"
// and "070-12" stays as it is.
QString EntryDetailsDataFactory::trimmedNumber(const QString& number) {
    return QString(number).remove(QLatin1Char(' '));
}

EntryDetailsDataFactory::Row EntryDetailsDataFactory::callableRow(const QString& title, const QString& number,
                                                                  const QString& entryId) {
    // An empty number or a device that cannot call gives no row; callers such as
    // landlineDetailWithNumber fall back on their own.
    if (number.isEmpty() || !QVUrlHelper::canCall())
        return std::nullopt;
    // The row shows the number as given, but a tap dials the trimmed copy made once here, so "08
    // 12" shows with its space and dials "0812". The entry id goes with the call.
    return DetailData::dataWithIcon({}, title, number, [dialled = trimmedNumber(number), entryId](ui::View*) {
        ClientEventUtils::callNumber(dialled, entryId);
    });
}

EntryDetailsDataFactory::Row EntryDetailsDataFactory::plainRow(const QString& title, const QString& value,
                                                               bool canUseNewLine) {
    if (value.isEmpty())
        return std::nullopt;
    // A plain row has no action unless a caller adds one, as emailDetailWithAddress does.
    DetailData data = DetailData::dataWithIcon({}, title, value, {});
    data.canUseNewLine = canUseNewLine;
    return data;
}

EntryDetailsDataFactory::Row EntryDetailsDataFactory::landlineDetailWithNumber(const QString& number,
                                                                               const QString& entryId) {
    const QString title = Strings::localized("LandlineTitle");
    // The entry's main number stays on the page where the device cannot call.
    if (Row callable = callableRow(title, number, entryId))
        return callable;
    // Reached with a number only where the device cannot call; an empty number gives no row from
    // either path.
    return plainRow(title, number, false);
}

EntryDetailsDataFactory::Row EntryDetailsDataFactory::mobileDetailWithNumber(const QString& number,
                                                                             const QString& label,
                                                                             const QString& entryId) {
    // Unlike a landline this has no fallback, so where the device cannot call, a mobile number
    // gives no row.
    return callableRow(labelOr(label, "MobileTitle"), number, entryId);
}

EntryDetailsDataFactory::Row EntryDetailsDataFactory::mainNumberDetailWithNumber(const QString& number,
                                                                                 const QString& label,
                                                                                 ContactPointType type) {
    const bool mobile = type == ContactPointTypeMobilePhone;
    // A call row shows the number, and a text row a mobile number.
    if (QVUrlHelper::canCall() || (mobile && QVUrlHelper::canText()))
        return std::nullopt;
    // Example: an unlabelled mobile on a device that can neither call nor text becomes an
    // action-less row with the mobile title; an empty number still gives no row through plainRow.
    return plainRow(labelOr(label, mobile ? "MobileTitle" : "LandlineTitle"), number, false);
}

EntryDetailsDataFactory::Row EntryDetailsDataFactory::skypeDetailWithAddress(const QString& address,
                                                                             const QString& displayValue) {
    if (ClientEventUtils::canOpenAddress(address, ContactPointTypeSkype))
        return std::nullopt;
    // The display value wins over the raw address when both are set, and the row may wrap.
    return plainRow(Strings::localized("SkypeTitle"), displayValue.isEmpty() ? address : displayValue, true);
}

QString EntryDetailsDataFactory::labelOr(const QString& label, const char* titleKey) {
    return label.isEmpty() ? Strings::localized(titleKey) : label;
}

EntryDetailsDataFactory::Row EntryDetailsDataFactory::addressDetailWithAddress(const QString& address) {
    return plainRow(Strings::localized("AddressTitle"), address, false);
}

EntryDetailsDataFactory::Row EntryDetailsDataFactory::postAddressDetailWithAddress(const QString& address) {
    // Unlike the street address, the postal address may wrap onto several lines.
    return plainRow(Strings::localized("PostAddressTitle"), address, true);
}

EntryDetailsDataFactory::Row EntryDetailsDataFactory::emailDetailWithAddress(const QString& address,
                                                                             const QString& entryId) {
    // Built as a plain wrapping row first, so an empty address gives neither a row nor an action;
    // only a row that was made gets the send action with the entry id.
    Row row = plainRow(Strings::localized("EmailTitle"), address, true);
    if (row)
        row->action = [address, entryId](ui::View*) {
            ClientEventUtils::sendEmail(address, entryId);
        };
    return row;
}

EntryDetailsDataFactory::Row EntryDetailsDataFactory::homePageDetailWithUrl(const QString& url,
                                                                            const QString& displayValue,
                                                                            const QString& entryId) {
    // Any action on the home-page row comes from detailDataFrom, called with an empty third text;
    // this maker only lets the row wrap.
    Row row = CommonDetailsDataFactory::detailDataFrom(url, displayValue, QString(),
                                                       Strings::localized("HomePageTitle"), entryId);
    if (row)
        row->canUseNewLine = true;
    return row;
}

EntryDetailsDataFactory::Row EntryDetailsDataFactory::mainHomePageDetailWithUrl(const QString& url,
                                                                                const QString& displayValue,
                                                                                const QString& entryId) {
    Row row = homePageDetailWithUrl(url, displayValue, entryId);
    // A row that got an action is left to the action row, so it is dropped; a row without an
    // action, or no row at all, passes through unchanged.
    if (row && row->action)
        return std::nullopt;
    return row;
}

EntryDetailsDataFactory::Row
EntryDetailsDataFactory::openingHoursDetailWithOpeningHours(const QString& openingHours) {
    return plainRow(Strings::localized("OpeningHoursTitle"), openingHours, false);
}

EntryDetailsDataFactory::Row EntryDetailsDataFactory::industryDetailWithIndustry(const QString& industry) {
    return plainRow(Strings::localized("IndustryTitle"), industry, false);
}

EntryDetailsDataFactory::Row
EntryDetailsDataFactory::ratingDetailWithCreditRating(const CreditRating& creditRating) {
    if (creditRating.rating.isEmpty())
        return std::nullopt;
    // The emptiness check reads rating, but the row shows ratingDescription().
    return DetailData::dataWithIcon({}, Strings::localized("RatingTitle"), creditRating.ratingDescription(),
                                    {});
}

EntryDetailsDataFactory::Row EntryDetailsDataFactory::detailWithTitle(const QString& title,
                                                                      const QString& value) {
    // Only both texts empty give no row; a title without a value, or a value without a title,
    // still makes one.
    if (title.isEmpty() && value.isEmpty())
        return std::nullopt;
    DetailData data = DetailData::dataWithIcon({}, title, value, {});
    data.canUseNewLine = true;
    return data;
}
