#pragma once

// The process-wide entry point of usage-event logging: events are numbered by a ClientEventLogger
// and queued in the file "network_writer_event_cache" by a NetworkClientEventWriter, which uploads
// them in batches of 80. Pending events are saved and sent on each return to the foreground, once
// everything else that the return starts has run, and saved, with the exact next event id, when
// the app goes to the background or ends.
// GUI thread only. The class-level operations act on the shared instance, made on first use and
// kept until the process ends; an instance owns its queue, writer and logger.

#include <memory>

#include <QObject>
#include <QString>

#include "client/logging/ClientEventLogger.h"
#include "client/logging/EventFileCache.h"
#include "client/logging/NetworkClientEventWriter.h"

class SharedClientLogger : public QObject {
    Q_OBJECT

public:
    static constexpr qsizetype kMaxRequestEventCount = 80;

    // Restores the queue and the event counter; tests make instances of their own.
    explicit SharedClientLogger(QObject* parent = nullptr);
    ~SharedClientLogger() override;

    static SharedClientLogger& sharedLogger();

    static void logWithType(const QString& type, const QString& data);
    // Logs only the first time this type and data occur in the context since it was last reset.
    static void logInContext(const QString& context, const QString& type, const QString& data);
    static void resetContext(const QString& context);
    // Hands the installation id to the writer, then saves and sends what is pending.
    static void setupWithClientId(const QString& clientId);
    static void setClientId(const QString& clientId);
    // While disabled nothing is numbered, queued or sent.
    static void setEnabled(bool enabled);
    static bool enabled();

    // Saves the queue, then sends its oldest batch.
    void flushCacheAndSendEvents();

    EventFileCache& eventCache() { return *m_eventCache; }
    NetworkClientEventWriter& networkWriter() { return *m_networkWriter; }
    ClientEventLogger& log() { return *m_log; }

private:
    static std::unique_ptr<EventFileCache> makeCache();
    static std::unique_ptr<NetworkClientEventWriter> makeNetWriterWithCache(EventFileCache& cache);
    // The logger gives ids past those queued.
    std::unique_ptr<ClientEventLogger> makeLoggerWithWriters(const QList<ClientEventWriter*>& writers) const;
    void registerAppNotifications();

    // Declared in the order of their dependencies, so the logger goes first and the queue last.
    std::unique_ptr<EventFileCache> m_eventCache;
    std::unique_ptr<NetworkClientEventWriter> m_networkWriter;
    std::unique_ptr<ClientEventLogger> m_log;
};
