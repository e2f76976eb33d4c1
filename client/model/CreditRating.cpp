/*
 * Builds the display text of a credit rating from its rating and description.
 */
#include "CreditRating.h"

#include "platform/foundation/Format.h"

QString CreditRating::ratingDescription() const {
    if (!rating.isEmpty() && !entityDescription.isEmpty())
        return foundation::Format::fill(QStringLiteral("%@ - %@"), {rating.toUpper(), entityDescription});
    // A rating "b" with no description gives "B".
    if (!rating.isEmpty())
        return rating.toUpper();
    if (!entityDescription.isEmpty())
        return entityDescription;
    return QString();
}
