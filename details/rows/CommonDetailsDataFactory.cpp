#include "CommonDetailsDataFactory.h"

#include "details/actions/ClientEventUtils.h"
#include "lib/QVString.h"

std::optional<DetailData> CommonDetailsDataFactory::detailDataFrom(const QString& address,
                                                                   const QString& displayValue,
                                                                   const QString& imageName,
                                                                   const QString& title,
                                                                   const QString& entryId) {
    if (QVString::isNilOrEmpty(address))
        return std::nullopt;
    const QString value = QVString::notNilOrEmpty(displayValue) ? displayValue : address;
    return DetailData::dataWithIcon(
        ui::Image::named(imageName), title, value,
        [address, entryId](ui::View* /*tapped*/) { ClientEventUtils::openUrl(address, entryId); });
}
