/*
 * Fetches the details of one entry by its result id. Refused ids send nothing. An id already in
 * the cache answers the delegate at once. Any other id sends a POST to the details path, with the
 * percent-encoded id as the last segment. The reply is marshalled into a DetailsResult, cached
 * under the id that the reply's contact carries, and handed to the delegate; an error goes to the
 * delegate unchanged.
 */
#include "DetailsFacade.h"

#include <QUrl>

#include "platform/foundation/Format.h"

#include "client/details/CacheSingleton.h"
#include "client/details/DetailsResultMarshaller.h"
#include "client/wire/TDetailsResult.h"

namespace {

const QString kDetailsPath = QStringLiteral("kvserver/api/v1/search/details");

// "0" stands for no entry; "." and ".." would step out of the details path however they are encoded.
bool hasDetails(const QString& resultId) {
    return !resultId.isEmpty() && resultId != QLatin1String("0") && resultId != QLatin1String(".") &&
           resultId != QLatin1String("..");
}

} // namespace

DetailsFacade::DetailsFacade(QVWeakDelegate<DetailsFacadeDelegate> delegate,
                             std::unique_ptr<NetworkClient> client, QObject* parent)
    : SingleRequestFacade(std::move(client), parent)
    , m_delegate(delegate) {}

NetworkRequest* DetailsFacade::retrieveDetailsWithResultId(const QString& resultId) {
    if (!hasDetails(resultId))
        return nullptr;
    // QHash::value gives an empty pointer for a missing id, so a miss falls through to the
    // request.
    if (std::shared_ptr<DetailsResult> cached = CacheSingleton::instance().detailsCache().value(resultId)) {
        if (DetailsFacadeDelegate* delegate = m_delegate.get())
            delegate->successfullyRetrievedDetailsResult(cached);
        return nullptr;
    }
    NetworkRequest* request = startRequest(client()->makePostUrl(relativeUrlWithResultId(resultId), nullptr,
                                                                 ResponseClass::of<TDetailsResult>(), this));
    // The delegate hears of the start only after the request has been started; a cache hit never
    // hears of it.
    if (DetailsFacadeDelegate* delegate = m_delegate.get())
        delegate->startedRetrievingDetails();
    return request;
}

QString DetailsFacade::relativeUrlWithResultId(const QString& resultId) {
    // toPercentEncoding escapes "/" too, so an id such as "a/b" stays one segment, "a%2Fb".
    const QString segment = QString::fromLatin1(QUrl::toPercentEncoding(resultId));
    return foundation::Format::fill(QStringLiteral("%@/%@"), {kDetailsPath, segment});
}

void DetailsFacade::networkRequest(NetworkRequest*, const std::shared_ptr<const TBaseResponse>& response) {
    // The request asked for ResponseClass::of<TDetailsResult>, which this cast relies on.
    const auto& reply = static_cast<const TDetailsResult&>(*response);
    std::shared_ptr<DetailsResult> result = DetailsResultMarshaller::toDetailsResult(reply);
    // Cached under the reply's id, not the id asked for; a reply without a contact id is not
    // cached, so asking again sends another request.
    if (reply.contact && !reply.contact->resultId.isEmpty())
        CacheSingleton::instance().detailsCache().insert(reply.contact->resultId, result);
    if (DetailsFacadeDelegate* delegate = m_delegate.get())
        delegate->successfullyRetrievedDetailsResult(result);
}

void DetailsFacade::networkRequest(NetworkRequest*, const foundation::Error& error) {
    if (DetailsFacadeDelegate* delegate = m_delegate.get())
        delegate->failedWithError(error);
}
