/*
 * Queues usage events in the file cache and uploads the oldest of them through the network client,
 * acting as the delegate of the one request it starts. writeEvent adds each event to the cache,
 * schedules a save and starts a send once a full batch waits. sendEvents builds its request from
 * the front of the queue and keeps it in m_networkRequest, which blocks further sends until one of
 * the two networkRequest callbacks clears it. On success the events named in the sent body are
 * removed by id and the queue is saved at once.
 */
#include "NetworkClientEventWriter.h"

#include <QUrl>

#include "platform/foundation/Format.h"

#include "client/config/Settings.h"

NetworkClientEventWriter::NetworkClientEventWriter(EventFileCache& cache,
                                                   std::unique_ptr<NetworkClient> networkClient,
                                                   QObject* parent)
    : QObject(parent)
    , m_cache(cache)
    , m_networkClient(std::move(networkClient)) {}

void NetworkClientEventWriter::writeEvent(const ClientEvent& event) {
    // While disabled the event is dropped, not queued for later.
    if (!m_enabled)
        return;
    m_cache.addEvent(event);
    m_cache.schedulePersist();
    // With a batch size of 32, the 32nd queued event starts a send; events written during an
    // upload wait for the next trigger.
    if (!m_networkRequest && m_cache.count() >= m_maxRequestEventCount)
        sendEvents();
}

// A second upload would cancel the first after the service may have stored its events, and send
// them again; so a send waits until the upload in flight has ended.
void NetworkClientEventWriter::sendEvents() {
    if (!m_enabled || m_cache.isEmpty() || m_networkRequest)
        return;
    // The writer is the request's delegate and m_networkRequest owns the request.
    m_networkRequest = m_networkClient->makePostUrl(uploadPath(), makeRequestWithMaxEventCount(),
                                                    ResponseClass::of<TBaseResponse>(), this);
    m_networkRequest->start();
}

void NetworkClientEventWriter::networkRequest(NetworkRequest* request,
                                              const std::shared_ptr<const TBaseResponse>&) {
    // Ids come from the body that was sent, so events queued during the upload stay; a body of
    // another type removes nothing but still frees the slot.
    const auto body = std::dynamic_pointer_cast<const TClientEventRequest>(request->postBody());
    if (body && body->events) {
        for (const TClientEvent& event : *body->events)
            m_cache.removeEventById(event.entityId);
    }
    // Saving now keeps uploaded events out of the file, so a restart before the delayed save does
    // not send them again.
    m_cache.persist();
    m_networkRequest.reset();
}

// The events stay queued for a later send; the user is not told.
void NetworkClientEventWriter::networkRequest(NetworkRequest*, const foundation::Error&) {
    m_networkRequest.reset();
}

std::shared_ptr<TClientEventRequest> NetworkClientEventWriter::makeRequestWithMaxEventCount() const {
    auto request = std::make_shared<TClientEventRequest>();
    // QList::first needs a count no larger than the list: 100 queued with a maximum of 80 sends
    // 80, and 5 queued sends 5.
    request->events =
        toTransportEvents(m_cache.events().first(std::min(m_maxRequestEventCount, m_cache.count())));
    return request;
}

QList<TClientEvent> NetworkClientEventWriter::toTransportEvents(const QList<ClientEvent>& events) {
    QList<TClientEvent> transportEvents;
    transportEvents.reserve(events.size());
    for (const ClientEvent& event : events) {
        TClientEvent transportEvent;
        // This id is what removeEventById matches once the upload succeeds.
        transportEvent.entityId = event.eventId;
        transportEvent.data = event.data;
        // Sent as milliseconds since the epoch.
        transportEvent.time = event.timestamp.toMSecsSinceEpoch();
        transportEvent.type = event.type;
        transportEvents.append(transportEvent);
    }
    return transportEvents;
}

// The installation id is one path segment, percent-encoded once.
QString NetworkClientEventWriter::uploadPath() {
    return foundation::Format::fill(QStringLiteral("kvserver/api/v1/client-events/%@"),
                                    {QString::fromLatin1(QUrl::toPercentEncoding(Settings::uuid()))});
}
