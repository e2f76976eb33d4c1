#pragma once

// Queues usage events in an EventFileCache and uploads them to the directory service in batches
// of at most maxRequestEventCount, oldest first; an upload that succeeds removes its events from
// the queue, one that fails leaves them for a later send. At most one upload is in flight.
// GUI thread only. Does not own the cache; owns its network client and the upload in flight.

#include <memory>

#include <QList>
#include <QObject>
#include <QString>

#include "client/logging/ClientEventWriter.h"
#include "client/logging/EventFileCache.h"
#include "client/network/NetworkClient.h"
#include "client/network/NetworkRequest.h"
#include "client/network/NetworkRequestDelegate.h"
#include "client/wire/TClientEventRequest.h"

class NetworkClientEventWriter : public QObject, public ClientEventWriter, public NetworkRequestDelegate {
    Q_OBJECT

public:
    static constexpr qsizetype kDefaultMaxRequestEventCount = 32;

    NetworkClientEventWriter(EventFileCache& cache, std::unique_ptr<NetworkClient> networkClient,
                             QObject* parent = nullptr);

    // Queues the event, schedules a save of the queue and sends once the queue holds a full batch
    // and no upload is in flight.
    void writeEvent(const ClientEvent& event) override;
    void setEnabled(bool enabled) override { m_enabled = enabled; }
    // Uploads the oldest batch; nothing while disabled, with an empty queue or an upload in flight.
    void sendEvents();
    bool hasUploadInFlight() const { return m_networkRequest != nullptr; }

    qsizetype maxRequestEventCount() const { return m_maxRequestEventCount; }
    void setMaxRequestEventCount(qsizetype count) { m_maxRequestEventCount = count; }
    // The installation id handed over at set-up; the upload path reads the id from the settings.
    void setClientId(const QString& clientId) { m_clientId = clientId; }

    void networkRequest(NetworkRequest* request,
                        const std::shared_ptr<const TBaseResponse>& response) override;
    void networkRequest(NetworkRequest* request, const foundation::Error& error) override;

private:
    std::shared_ptr<TClientEventRequest> makeRequestWithMaxEventCount() const;
    static QList<TClientEvent> toTransportEvents(const QList<ClientEvent>& events);
    static QString uploadPath();

    EventFileCache& m_cache;
    std::unique_ptr<NetworkClient> m_networkClient;
    QString m_clientId;
    qsizetype m_maxRequestEventCount = kDefaultMaxRequestEventCount;
    std::unique_ptr<NetworkRequest> m_networkRequest;
    bool m_enabled = true;
};
