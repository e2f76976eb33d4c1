#include "EntryDetailsDataFactory.h"

#include "details/actions/ClientEventUtils.h"
#include "details/rows/CommonDetailsDataFactory.h"
#include "lib/QVUrlHelper.h"
#include "platform/foundation/Strings.h"

namespace {

QString text(const char* key) {
    return foundation::Strings::localized(QString::fromLatin1(key));
}

} // namespace

QString EntryDetailsDataFactory::trimmedNumber(const QString& number) {
    return QString(number).remove(QLatin1Char(' '));
}

EntryDetailsDataFactory::Row EntryDetailsDataFactory::callableRow(const QString& title, const QString& number,
                                                                  const QString& entryId) {
    if (number.isEmpty() || !QVUrlHelper::canCall())
        return std::nullopt;
    return DetailData::dataWithIcon({}, title, number, [dialled = trimmedNumber(number), entryId](ui::View*) {
        ClientEventUtils::callNumber(dialled, entryId);
    });
}

EntryDetailsDataFactory::Row EntryDetailsDataFactory::plainRow(const QString& title, const QString& value,
                                                               bool canUseNewLine) {
    if (value.isEmpty())
        return std::nullopt;
    DetailData data = DetailData::dataWithIcon({}, title, value, {});
    data.canUseNewLine = canUseNewLine;
    return data;
}

EntryDetailsDataFactory::Row EntryDetailsDataFactory::landlineDetailWithNumber(const QString& number,
                                                                               const QString& entryId) {
    const QString title = text("LandlineTitle");
    // The entry's main number stays on the page where the device cannot call.
    if (Row callable = callableRow(title, number, entryId))
        return callable;
    return plainRow(title, number, false);
}

EntryDetailsDataFactory::Row EntryDetailsDataFactory::mobileDetailWithNumber(const QString& number,
                                                                             const QString& label,
                                                                             const QString& entryId) {
    return callableRow(label.isEmpty() ? text("MobileTitle") : label, number, entryId);
}

EntryDetailsDataFactory::Row EntryDetailsDataFactory::addressDetailWithAddress(const QString& address) {
    return plainRow(text("AddressTitle"), address, false);
}

EntryDetailsDataFactory::Row EntryDetailsDataFactory::postAddressDetailWithAddress(const QString& address) {
    return plainRow(text("PostAddressTitle"), address, true);
}

EntryDetailsDataFactory::Row EntryDetailsDataFactory::emailDetailWithAddress(const QString& address,
                                                                             const QString& entryId) {
    Row row = plainRow(text("EmailTitle"), address, true);
    if (row)
        row->action = [address, entryId](ui::View*) {
            ClientEventUtils::sendEmail(address, entryId);
        };
    return row;
}

EntryDetailsDataFactory::Row EntryDetailsDataFactory::homePageDetailWithUrl(const QString& url,
                                                                            const QString& displayValue,
                                                                            const QString& entryId) {
    Row row = CommonDetailsDataFactory::detailDataFrom(url, displayValue, QString(), text("HomePageTitle"),
                                                       entryId);
    if (row)
        row->canUseNewLine = true;
    return row;
}

EntryDetailsDataFactory::Row
EntryDetailsDataFactory::openingHoursDetailWithOpeningHours(const QString& openingHours) {
    return plainRow(text("OpeningHoursTitle"), openingHours, false);
}

EntryDetailsDataFactory::Row EntryDetailsDataFactory::industryDetailWithIndustry(const QString& industry) {
    return plainRow(text("IndustryTitle"), industry, false);
}

EntryDetailsDataFactory::Row
EntryDetailsDataFactory::ratingDetailWithCreditRating(const CreditRating& creditRating) {
    if (creditRating.rating.isEmpty())
        return std::nullopt;
    return DetailData::dataWithIcon({}, text("RatingTitle"), creditRating.ratingDescription(), {});
}

EntryDetailsDataFactory::Row EntryDetailsDataFactory::detailWithTitle(const QString& title,
                                                                      const QString& value) {
    if (title.isEmpty() && value.isEmpty())
        return std::nullopt;
    DetailData data = DetailData::dataWithIcon({}, title, value, {});
    data.canUseNewLine = true;
    return data;
}
