#pragma once

// One answer of the service locator: the URI of a service id, when it was received and how many
// minutes it stays valid. Kept in the user defaults as an archive (a dictionary), so it outlives
// the process. A value; any thread.

#include <optional>

#include <QDateTime>
#include <QString>
#include <QVariantMap>

class QVPlixResponse {
public:
    // Received now, by the injectable clock. No minutes: valid for ever.
    QVPlixResponse(QString id, QString uri, std::optional<qint32> ttlMinutes);
    // Reads an archive written by encodeWithCoder(); what it lacks stays empty, and an archive
    // without a time of receipt is never valid.
    explicit QVPlixResponse(const QVariantMap& coder);

    QVariantMap encodeWithCoder() const;

    // True without minutes of validity, else until the minutes after receipt have passed.
    bool isValid() const;
    bool equalsServiceId(const QString& serviceId) const { return m_id == serviceId; }

    const QString& uri() const { return m_uniqueResourceIdentifier; }
    std::optional<qint32> ttlMinutes() const { return m_ttlMinutes; }

private:
    QString m_id;
    QString m_uniqueResourceIdentifier;
    std::optional<qint32> m_ttlMinutes;
    QDateTime m_timeReceived;
};
