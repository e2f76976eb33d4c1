/*
 * Defines the one table pairing each ContactPointType with its wire text, built on first call and
 * shared afterwards.
 */
#include "ContactPointTypeHelper.h"

const EnumerationTable& contactPointTypeTable() {
    // Every enumerator has exactly one row; a new enumerator without a row would have its wire
    // text read as ContactPointTypeUnknown.
    static const EnumerationTable kTable({
        {ContactPointTypeEmail, QStringLiteral("EMAIL")},
        {ContactPointTypeFax, QStringLiteral("FAX")},
        {ContactPointTypeMobilePhone, QStringLiteral("MOBILE_PHONE")},
        {ContactPointTypePhone, QStringLiteral("PHONE")},
        {ContactPointTypeUnknown, QStringLiteral("UNKNOWN")},
        {ContactPointTypeWebAddress, QStringLiteral("WEBADDRESS")},
        {ContactPointTypeFacebook, QStringLiteral("FACEBOOK")},
        {ContactPointTypeGooglePlus, QStringLiteral("GOOGLE_PLUS")},
        {ContactPointTypeLinkedIn, QStringLiteral("LINKEDIN")},
        {ContactPointTypeTwitter, QStringLiteral("TWITTER")},
        {ContactPointTypeBiip, QStringLiteral("BIIP")},
        {ContactPointTypeInstagram, QStringLiteral("INSTAGRAM")},
        {ContactPointTypePinterest, QStringLiteral("PINTEREST")},
        {ContactPointTypeSkype, QStringLiteral("SKYPE")},
        {ContactPointTypeYouTube, QStringLiteral("YOUTUBE")},
        {ContactPointTypeText, QStringLiteral("TEXT")},
    });
    return kTable;
}
