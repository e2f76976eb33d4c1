#pragma once

// Turns a directory hit into a company, and the company's own parts (links, logo, video, credit rating)
// into the entry model. Never fails: a missing wire value leaves the field empty.

#include <memory>
#include <optional>

#include <QList>
#include <QString>

#include "client/model/CompanyEntry.h"
#include "client/model/CreditRating.h"
#include "client/model/Link.h"
#include "client/model/Logo.h"
#include "client/model/Video.h"
#include "client/wire/TCreditRating.h"
#include "client/wire/THit.h"
#include "client/wire/TLink.h"
#include "client/wire/TLogo.h"
#include "client/wire/TVideo.h"

class CompanyEntryMarshaller {
public:
    static std::shared_ptr<CompanyEntry> toCompanyEntry(const THit& hit);
    static Link toLink(const TLink& link);
    static QList<Link> toLinks(const std::optional<QList<TLink>>& links);
    // Always a logo carrying the result id, also when the hit has none.
    static Logo toLogo(const std::optional<TLogo>& logo, const QString& resultId);
    static Video toVideo(const std::optional<TVideo>& video);
    static CreditRating toCreditRating(const std::optional<TCreditRating>& creditRating);
};
