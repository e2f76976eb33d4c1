/*
 * Builds on first use the single table between contact-point kinds and wire texts, which
 * TContactPointTypeHelper searches in both directions.
 */
#include "TContactPointTypeHelper.h"

const EnumerationTable& wireContactPointTypeTable() {
    // A function-local static is built once, even when the first calls are concurrent, and every
    // caller shares it until program exit.
    static const EnumerationTable kTable({
        {TContactPointTypeEmail, QStringLiteral("EMAIL")},
        {TContactPointTypeFax, QStringLiteral("FAX")},
        {TContactPointTypeWebAddress, QStringLiteral("WEBADDRESS")},
        {TContactPointTypeMobilePhone, QStringLiteral("MOBILE_PHONE")},
        {TContactPointTypePhone, QStringLiteral("PHONE")},
        {TContactPointTypeFacebook, QStringLiteral("FACEBOOK")},
        {TContactPointTypeGooglePlus, QStringLiteral("GOOGLE_PLUS")},
        {TContactPointTypeLinkedIn, QStringLiteral("LINKEDIN")},
        {TContactPointTypeTwitter, QStringLiteral("TWITTER")},
        {TContactPointTypeBiip, QStringLiteral("BIIP")},
        {TContactPointTypeInstagram, QStringLiteral("INSTAGRAM")},
        {TContactPointTypePinterest, QStringLiteral("PINTEREST")},
        {TContactPointTypeSkype, QStringLiteral("SKYPE")},
        {TContactPointTypeYouTube, QStringLiteral("YOUTUBE")},
        {TContactPointTypeUnknown, QStringLiteral("UNKNOWN")},
        {TContactPointTypeText, QStringLiteral("TEXT")},
    });
    // NotRecognised (0) has no row, so writing 0 gives a null text, and reading an unlisted text
    // such as "SMS" gives 0.
    return kTable;
}
