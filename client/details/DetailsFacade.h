#pragma once

// Fetches the details of one entry by its result id, serving ids already fetched from the
// process-wide details cache without a request. GUI thread only; the delegate is not owned.

#include <memory>

#include <QString>

#include "client/details/DetailsFacadeDelegate.h"
#include "client/network/SingleRequestFacade.h"
#include "lib/QVWeakDelegate.h"

class DetailsFacade : public SingleRequestFacade {
    Q_OBJECT

public:
    DetailsFacade(QVWeakDelegate<DetailsFacadeDelegate> delegate, std::unique_ptr<NetworkClient> client,
                  QObject* parent = nullptr);

    // The started request; nullptr when nothing was sent: no id, the id "0", an id "." or ".."
    // (no path segment can carry it), or a cached result, which the delegate has got before this
    // returns.
    NetworkRequest* retrieveDetailsWithResultId(const QString& resultId);
    // The id goes in as one percent-encoded path segment.
    static QString relativeUrlWithResultId(const QString& resultId);

    DetailsFacadeDelegate* delegate() const { return m_delegate.get(); }
    void setDelegate(QVWeakDelegate<DetailsFacadeDelegate> delegate) { m_delegate = delegate; }

    void networkRequest(NetworkRequest* request,
                        const std::shared_ptr<const TBaseResponse>& response) override;
    void networkRequest(NetworkRequest* request, const foundation::Error& error) override;

private:
    QVWeakDelegate<DetailsFacadeDelegate> m_delegate;
};
