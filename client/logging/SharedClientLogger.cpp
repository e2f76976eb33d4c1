/*
 * Wires the event cache, network writer and event logger into one process-wide logger and ties its
 * saves and sends to the app's lifecycle notifications. The constructor builds them in member
 * order: the cache restores the queue, the writer is handed that cache, and the logger is told the
 * largest queued id. The static logging and setting operations all go through sharedLogger().
 * Observers registered in the constructor are removed in the destructor.
 */
#include "SharedClientLogger.h"

#include "platform/foundation/NotificationCenter.h"
#include "platform/ui/Application.h"

#include "client/logging/DateTimeSource.h"
#include "client/network/ProdNetworkClient.h"

namespace {

// Changing this name leaves any queue already saved under the old name unread.
const QString kEventCacheFile = QStringLiteral("network_writer_event_cache");
const QString kPersistenceKey = QStringLiteral("sharedLogger");

} // namespace

// Relies on member declaration order: the writer dereferences m_eventCache and the logger reads
// both, so reordering the members would use them before they exist.
SharedClientLogger::SharedClientLogger(QObject* parent)
    : QObject(parent)
    , m_eventCache(makeCache())
    , m_networkWriter(makeNetWriterWithCache(*m_eventCache))
    , m_log(makeLoggerWithWriters({m_networkWriter.get()})) {
    // Registered last, so the observers' lambdas only ever see built members.
    registerAppNotifications();
}

SharedClientLogger::~SharedClientLogger() {
    // The lambdas capture this, so they must stop before the object goes.
    foundation::NotificationCenter::defaultCenter().removeObserver(this);
}

SharedClientLogger& SharedClientLogger::sharedLogger() {
    // Never deleted, so the shared instance outlives every caller and its destructor never runs.
    static SharedClientLogger* const instance = new SharedClientLogger;
    return *instance;
}

void SharedClientLogger::logWithType(const QString& type, const QString& data) {
    sharedLogger().log().logWithType(type, data);
}

void SharedClientLogger::logInContext(const QString& context, const QString& type, const QString& data) {
    sharedLogger().log().logInContext(context, type, data);
}

void SharedClientLogger::resetContext(const QString& context) {
    sharedLogger().log().resetContext(context);
}

void SharedClientLogger::setupWithClientId(const QString& clientId) {
    // The writer gets the id before the first send.
    setClientId(clientId);
    sharedLogger().flushCacheAndSendEvents();
}

void SharedClientLogger::setClientId(const QString& clientId) {
    sharedLogger().networkWriter().setClientId(clientId);
}

void SharedClientLogger::setEnabled(bool enabled) {
    sharedLogger().log().setEnabled(enabled);
}

bool SharedClientLogger::enabled() {
    return sharedLogger().log().isEnabled();
}

void SharedClientLogger::flushCacheAndSendEvents() {
    // Saving first also drops any pending delayed save.
    m_eventCache->persist();
    // Does nothing if the queue is empty or an upload is already in flight.
    m_networkWriter->sendEvents();
}

std::unique_ptr<EventFileCache> SharedClientLogger::makeCache() {
    return std::make_unique<EventFileCache>(kEventCacheFile);
}

std::unique_ptr<NetworkClientEventWriter> SharedClientLogger::makeNetWriterWithCache(EventFileCache& cache) {
    auto writer = std::make_unique<NetworkClientEventWriter>(cache, ProdNetworkClient::client());
    // Replaces the writer's default batch size of 32.
    writer->setMaxRequestEventCount(kMaxRequestEventCount);
    return writer;
}

std::unique_ptr<ClientEventLogger>
SharedClientLogger::makeLoggerWithWriters(const QList<ClientEventWriter*>& writers) const {
    // With an empty queue the logger is given -1.
    auto logger = std::make_unique<ClientEventLogger>(kPersistenceKey, std::make_unique<DateTimeSource>(),
                                                      m_eventCache->largestEventId());
    // Writers are passed by raw pointer; the network writer stays owned by m_networkWriter.
    for (ClientEventWriter* writer : writers)
        logger->addWriter(writer);
    return logger;
}

void SharedClientLogger::registerAppNotifications() {
    foundation::NotificationCenter& center = foundation::NotificationCenter::defaultCenter();
    // The send waits until every observer has heard of the return: the app delegate first applies
    // the anonymous-data setting and logs "startup", which then goes with this send.
    center.addObserver(this, ui::kApplicationWillEnterForegroundNotification, [this](const QVariantMap&) {
        QMetaObject::invokeMethod(this, &SharedClientLogger::flushCacheAndSendEvents, Qt::QueuedConnection);
    });
    // The delayed save may never come once the app has left the foreground or is ending.
    for (const QString& leaving :
         {ui::kApplicationDidEnterBackgroundNotification, ui::kApplicationWillTerminateNotification})
        center.addObserver(this, leaving, [this](const QVariantMap&) { m_eventCache->persist(); });
}
