/*
 * Copies a directory hit field by field into a new company entry. Addresses, contact points,
 * photos and badges go through their own marshallers, while links, logo, video and credit rating
 * are converted here. An absent optional wire part gives an empty or default value, never a
 * failure, so every hit yields an entry.
 */
#include "CompanyEntryMarshaller.h"

#include "client/model/AuthorizationMarkMarshaller.h"
#include "client/model/ListConversion.h"
#include "client/model/PersonEntryMarshaller.h"
#include "client/model/PhotoAlbumMarshaller.h"

std::shared_ptr<CompanyEntry> CompanyEntryMarshaller::toCompanyEntry(const THit& hit) {
    auto company = std::make_shared<CompanyEntry>();
    company->resultId = hit.resultId;
    company->streetAddress = PersonEntryMarshaller::toStreetAddress(hit.streetAddress);
    company->postAddress = PersonEntryMarshaller::toPostAddress(hit.postAddress);
    company->phoneNumber = hit.phoneNumber;
    company->name = hit.name;
    company->businessName = hit.businessName;
    company->organizationNumber = hit.organizationNumber;
    // The logo carries the result id even when the hit has none.
    company->logo = toLogo(hit.logo, hit.resultId);
    company->video = toVideo(hit.video);
    company->creditRating = toCreditRating(hit.creditRating);
    // The hit's distance is text and fills only the display value.
    company->distanceDisplayValue = hit.distance;
    company->infoText = hit.infoText;
    company->openingHours = hit.openingHours;
    company->photoAlbum = PhotoAlbumMarshaller::toPhotoAlbum(hit.photos);
    company->authorizationMarks = AuthorizationMarkMarshaller::toAuthorizationMarks(hit.authorizationMarks);
    company->contactPoints = PersonEntryMarshaller::toContactPoints(hit.contactPoints);
    company->links = toLinks(hit._links);
    return company;
}

Link CompanyEntryMarshaller::toLink(const TLink& link) {
    // Missing query parameters become an empty list.
    return Link{link.rel, link.href, link.queryParameters.value_or(QVariantList())};
}

QList<Link> CompanyEntryMarshaller::toLinks(const std::optional<QList<TLink>>& links) {
    return convertEach(links, &CompanyEntryMarshaller::toLink);
}

Logo CompanyEntryMarshaller::toLogo(const std::optional<TLogo>& logo, const QString& resultId) {
    // Without a logo the image address and web address stay null.
    return logo ? Logo{resultId, logo->imageUri, logo->webAddress} : Logo{resultId, QString(), QString()};
}

Video CompanyEntryMarshaller::toVideo(const std::optional<TVideo>& video) {
    // An absent video gives a default Video.
    return video ? Video{video->thumnailUri, video->videoUri} : Video();
}

CreditRating CompanyEntryMarshaller::toCreditRating(const std::optional<TCreditRating>& creditRating) {
    // An absent rating gives a default CreditRating, whose description is a null text.
    return creditRating
               ? CreditRating{creditRating->date, creditRating->entityDescription, creditRating->rating}
               : CreditRating();
}
