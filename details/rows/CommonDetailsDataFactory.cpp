/*
 * Makes the home-page row, with a tap action only where the device can open the completed address.
 */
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
    // An empty display value falls back to showing the raw address.
    const QString value = QVString::notNilOrEmpty(displayValue) ? displayValue : address;
    const ui::Image icon = imageName.isEmpty() ? ui::Image() : ui::Image::named(imageName);
    DetailData row = DetailData::dataWithIcon(icon, title, value, {});
    // The completed address is both the one checked and the one opened.
    const QString webAddress = ClientEventUtils::completedWebAddress(address);
    // A page that nothing on the device opens still stands on the page, without a tap.
    if (ClientEventUtils::canOpenAddress(webAddress, ContactPointTypeWebAddress))
        row.action = [webAddress, entryId](ui::View* /*tapped*/) {
            ClientEventUtils::openUrl(webAddress, entryId);
        };
    return row;
}
