#pragma once

// Looks up the addresses that match a typed text, for the route form's suggestions. A new
// lookup drops the previous one, so only the newest text is answered. GUI thread only; the
// delegate is not owned.

#include <memory>

#include <QString>

#include "client/addresslookup/AddressLookupFacadeDelegate.h"
#include "client/network/SingleRequestFacade.h"
#include "lib/QVWeakDelegate.h"

class AddressLookupFacade : public SingleRequestFacade {
    Q_OBJECT

public:
    AddressLookupFacade(QVWeakDelegate<AddressLookupFacadeDelegate> delegate,
                        std::unique_ptr<NetworkClient> client, QObject* parent = nullptr);

    // The query is the text as typed; it is encoded here.
    NetworkRequest* performSearchWithQuery(const QString& query);
    static QString relativeCategoryUrlWithQuery(const QString& query);

    AddressLookupFacadeDelegate* delegate() const { return m_delegate.get(); }
    void setDelegate(QVWeakDelegate<AddressLookupFacadeDelegate> delegate) { m_delegate = delegate; }

    void networkRequest(NetworkRequest* request,
                        const std::shared_ptr<const TBaseResponse>& response) override;
    void networkRequest(NetworkRequest* request, const foundation::Error& error) override;

private:
    QVWeakDelegate<AddressLookupFacadeDelegate> m_delegate;
};
