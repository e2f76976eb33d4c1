#pragma once

// The sample data names its images, videos and campaign pages by addresses relative to the
// service; replies carry them as absolute addresses on this service's own base URL.

#include <QJsonObject>
#include <QJsonValue>
#include <QUrl>

namespace devserver {

class MediaLinks {
public:
    explicit MediaLinks(QUrl baseUrl);

    // A copy of the object in which every relative media address is made absolute.
    QJsonObject absolute(const QJsonObject& object) const;

private:
    QJsonValue absoluteValue(const QString& key, const QJsonValue& value) const;
    QJsonValue resolved(const QJsonValue& address) const;

    QUrl m_baseUrl;
};

} // namespace devserver
