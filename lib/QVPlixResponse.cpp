#include "QVPlixResponse.h"

#include "platform/foundation/Clock.h"

namespace {

const QString kIdKey = QStringLiteral("id");
const QString kUriKey = QStringLiteral("uniqueResourceIdentifier");
const QString kTtlMinutesKey = QStringLiteral("ttlMinutes");
const QString kTimeReceivedKey = QStringLiteral("timeReceived");

// The date and time now: the wall time when first asked, moved on by the injectable clock since,
// so that times of receipt compare across launches and tests step them with a manual clock.
QDateTime currentTime() {
    static const QDateTime wallTimeAtStart = QDateTime::currentDateTimeUtc();
    static const qint64 clockAtStart = foundation::Clock::current().nowMs();
    return wallTimeAtStart.addMSecs(foundation::Clock::current().nowMs() - clockAtStart);
}

} // namespace

QVPlixResponse::QVPlixResponse(QString id, QString uri, std::optional<qint32> ttlMinutes)
    : m_id(std::move(id))
    , m_uniqueResourceIdentifier(std::move(uri))
    , m_ttlMinutes(ttlMinutes)
    , m_timeReceived(currentTime()) {}

QVPlixResponse::QVPlixResponse(const QVariantMap& coder)
    : m_id(coder.value(kIdKey).toString())
    , m_uniqueResourceIdentifier(coder.value(kUriKey).toString())
    , m_timeReceived(coder.value(kTimeReceivedKey).toDateTime()) {
    if (coder.contains(kTtlMinutesKey))
        m_ttlMinutes = coder.value(kTtlMinutesKey).toInt();
}

QVariantMap QVPlixResponse::encodeWithCoder() const {
    QVariantMap coder{
        {kIdKey, m_id}, {kUriKey, m_uniqueResourceIdentifier}, {kTimeReceivedKey, m_timeReceived}};
    if (m_ttlMinutes)
        coder.insert(kTtlMinutesKey, *m_ttlMinutes);
    return coder;
}

bool QVPlixResponse::isValid() const {
    if (!m_ttlMinutes)
        return true;
    if (!m_timeReceived.isValid())
        return false;
    return currentTime() <= m_timeReceived.addSecs(qint64(*m_ttlMinutes) * 60);
}
