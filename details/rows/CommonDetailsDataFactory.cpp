#include "CommonDetailsDataFactory.h"

#include "details/actions/ClientEventUtils.h"
#include "lib/QVString.h"

std::optional<DetailData> CommonDetailsDataFactory::detailDataFrom(const QString& address,
                                                                   const QString& displayValue,
                                                                   const QString& imageName,
                                                                   const QString& title,
                                                                   const QString& entryId) {
    if (!ClientEventUtils::canOpenAddress(address, ContactPointTypeWebAddress))
        return std::nullopt;
    const QString value = QVString::notNilOrEmpty(displayValue) ? displayValue : address;
    const ui::Image icon = imageName.isEmpty() ? ui::Image() : ui::Image::named(imageName);
    return DetailData::dataWithIcon(icon, title, value, [address, entryId](ui::View* /*tapped*/) {
        ClientEventUtils::openUrl(address, entryId);
    });
}
