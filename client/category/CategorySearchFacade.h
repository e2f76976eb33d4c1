#pragma once

// Asks the service for the companies of one nearby category around a position. GUI thread only;
// the delegate is not owned.

#include <memory>

#include <QString>

#include "client/category/CategorySearchFacadeDelegate.h"
#include "client/network/SingleRequestFacade.h"
#include "lib/QVWeakDelegate.h"

class CategorySearchFacade : public SingleRequestFacade {
    Q_OBJECT

public:
    CategorySearchFacade(QVWeakDelegate<CategorySearchFacadeDelegate> delegate,
                         std::unique_ptr<NetworkClient> client, QObject* parent = nullptr);

    // category is a SearchCategory; the position is not checked.
    NetworkRequest* performSearchWithCategory(int category, double lat, double lon);
    static QString relativeCategoryUrlWithQuery(int category, double lat, double lon);

    CategorySearchFacadeDelegate* delegate() const { return m_delegate.get(); }
    void setDelegate(QVWeakDelegate<CategorySearchFacadeDelegate> delegate) { m_delegate = delegate; }

    void networkRequest(NetworkRequest* request,
                        const std::shared_ptr<const TBaseResponse>& response) override;
    void networkRequest(NetworkRequest* request, const foundation::Error& error) override;

private:
    QVWeakDelegate<CategorySearchFacadeDelegate> m_delegate;
};
