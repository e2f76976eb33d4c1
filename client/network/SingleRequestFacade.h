#pragma once

// The base of the service facades: owns one network client and at most one outstanding request.
// A new request replaces the previous one, which is dropped and so makes no callback; cancel()
// and destruction drop the outstanding request too. GUI thread only.

#include <memory>

#include <QObject>

#include "client/network/NetworkClient.h"
#include "client/network/NetworkRequest.h"
#include "client/network/NetworkRequestDelegate.h"

class SingleRequestFacade : public QObject, public NetworkRequestDelegate {
    Q_OBJECT

public:
    explicit SingleRequestFacade(std::unique_ptr<NetworkClient> client, QObject* parent = nullptr);
    ~SingleRequestFacade() override;

    // Cancels and drops the outstanding request; nothing when there is none.
    void cancel();

    NetworkClient* client() const { return m_client.get(); }
    void setClient(std::unique_ptr<NetworkClient> client) { m_client = std::move(client); }
    // The last request started, kept after its outcome until the next one or cancel().
    NetworkRequest* request() const { return m_request.get(); }
    void setRequest(std::unique_ptr<NetworkRequest> request) { m_request = std::move(request); }

protected:
    // Keeps the request as the outstanding one, starts it and returns it.
    NetworkRequest* startRequest(std::unique_ptr<NetworkRequest> request);

private:
    std::unique_ptr<NetworkClient> m_client;
    std::unique_ptr<NetworkRequest> m_request;
};
