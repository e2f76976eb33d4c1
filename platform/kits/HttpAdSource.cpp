#include "HttpAdSource.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUrlQuery>

#include "platform/foundation/Bundle.h"

namespace kits {

namespace {

constexpr int kNoContentStatus = 204;

int statusOf(const QNetworkReply* reply) {
    return reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
}

AdFormat formatNamed(const QString& name) {
    return name == QLatin1String("collapsed") ? AdFormat::Collapsed : AdFormat::Banner;
}

// The URL under the key, relative ones against the reply's; none when the key is missing or empty.
QUrl linkIn(const QJsonObject& object, QLatin1String key, const QUrl& replyUrl) {
    const QString text = object.value(key).toString();
    return text.isEmpty() ? QUrl() : replyUrl.resolved(QUrl(text));
}

} // namespace

HttpAdSource::HttpAdSource(QUrl endpoint, QObject* parent)
    : QObject(parent)
    , m_endpoint(std::move(endpoint)) {}

QUrl HttpAdSource::bundleEndpoint() {
    return QUrl(foundation::Bundle::infoDictionary().value(QStringLiteral("AdEndpoint")).toString());
}

bool HttpAdSource::isWebUrl(const QUrl& url) {
    const QString scheme = url.scheme().toLower();
    return url.isValid() && !url.host().isEmpty() &&
           (scheme == QLatin1String("http") || scheme == QLatin1String("https"));
}

void HttpAdSource::fetch(const QString& slotId, QObject* context, Completion done) {
    if (!isWebUrl(m_endpoint)) {
        done(AdReply::failed(error(InvalidEndpoint, QStringLiteral("No http or https ad endpoint"))));
        return;
    }
    QNetworkReply* reply = m_network.get(QNetworkRequest(requestUrl(slotId)));
    connect(reply, &QNetworkReply::finished, context,
            [this, reply, context, done = std::move(done)] { readAdReply(reply, context, done); });
    connect(reply, &QNetworkReply::finished, reply, &QObject::deleteLater);
}

// The slot id is percent-encoded here, once; QUrlQuery keeps the escapes as they are.
QUrl HttpAdSource::requestUrl(const QString& slotId) const {
    QUrlQuery query(m_endpoint);
    query.addQueryItem(QStringLiteral("sid"), QString::fromLatin1(QUrl::toPercentEncoding(slotId)));
    QUrl url = m_endpoint;
    url.setQuery(query);
    return url;
}

void HttpAdSource::readAdReply(QNetworkReply* reply, QObject* context, const Completion& done) {
    if (reply->error() != QNetworkReply::NoError) {
        done(AdReply::failed(error(RequestFailed, reply->errorString())));
        return;
    }
    if (statusOf(reply) == kNoContentStatus) {
        done(AdReply::noAd());
        return;
    }
    std::optional<Listing> listing = readListing(reply->readAll(), reply->url());
    if (!listing) {
        done(AdReply::failed(error(InvalidReply, QStringLiteral("The ad has no http or https image"))));
        return;
    }
    fetchImage(std::move(listing->ad), listing->imageUrl, context, done);
}

std::optional<HttpAdSource::Listing> HttpAdSource::readListing(const QByteArray& body, const QUrl& replyUrl) {
    const QJsonObject object = QJsonDocument::fromJson(body).object();
    const QUrl imageUrl = linkIn(object, QLatin1String("image"), replyUrl);
    if (!isWebUrl(imageUrl))
        return std::nullopt;
    const QUrl clickUrl = linkIn(object, QLatin1String("click"), replyUrl);
    Listing listing;
    listing.ad.format = formatNamed(object.value(QLatin1String("format")).toString());
    listing.ad.info = object.toVariantMap();
    listing.ad.clickUrl = isWebUrl(clickUrl) ? clickUrl : QUrl();
    listing.imageUrl = imageUrl;
    return listing;
}

void HttpAdSource::fetchImage(Ad ad, const QUrl& imageUrl, QObject* context, const Completion& done) {
    QNetworkReply* reply = m_network.get(QNetworkRequest(imageUrl));
    connect(reply, &QNetworkReply::finished, context, [reply, ad = std::move(ad), done]() mutable {
        if (reply->error() != QNetworkReply::NoError) {
            done(AdReply::failed(error(RequestFailed, reply->errorString())));
            return;
        }
        ad.image = QImage::fromData(reply->readAll());
        if (ad.image.isNull()) {
            done(AdReply::failed(error(InvalidReply, QStringLiteral("The ad's image could not be read"))));
            return;
        }
        done(AdReply::loaded(std::move(ad)));
    });
    connect(reply, &QNetworkReply::finished, reply, &QObject::deleteLater);
}

foundation::Error HttpAdSource::error(ErrorCode code, const QString& description) {
    return foundation::Error::withDescription(kErrorDomain, code, description);
}

} // namespace kits
