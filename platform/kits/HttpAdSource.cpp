/*
 * Fetches an ad in two chained HTTP transfers. fetch builds the request URL and starts the listing
 * transfer; readAdReply turns its outcome into a failure, a no-ad reply or a Listing; fetchImage
 * then fetches and decodes the picture, and finishWithImage completes the ad. Every transfer is
 * parented to the caller's context, and its finished handler is connected with that context as
 * receiver, so neither the transfer nor the completion outlives the context.
 */
#include "HttpAdSource.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkRequest>
#include <QUrlQuery>

#include "platform/ui/ImageDecoder.h"

namespace kits {

namespace {

constexpr int kNoContentStatus = 204;

// Any other value, a missing key included, gives a banner.
AdFormat formatNamed(const QString& name) {
    return name == QLatin1String("collapsed") ? AdFormat::Collapsed : AdFormat::Banner;
}

// The URL under the key, relative ones against the request's; none when the key is missing or empty.
QUrl linkIn(const QJsonObject& object, QLatin1String key, const QUrl& replyUrl) {
    // A missing or non-string value reads as empty; for example, "img/a.png" in a reply to /v1/get
    // resolves to /v1/img/a.png on the same host.
    const QString text = object.value(key).toString();
    return text.isEmpty() ? QUrl() : replyUrl.resolved(QUrl(text));
}

} // namespace

HttpAdSource::HttpAdSource(QUrl endpoint, QString placementKey, QObject* parent)
    : QObject(parent)
    , m_endpoint(std::move(endpoint))
    , m_placementKey(std::move(placementKey)) {}

bool HttpAdSource::isWebUrl(const QUrl& url) {
    const QString scheme = url.scheme().toLower();
    return url.isValid() && !url.host().isEmpty() &&
           (scheme == QLatin1String("http") || scheme == QLatin1String("https"));
}

void HttpAdSource::fetch(const QString& slotId, QObject* context, Completion done) {
    if (!isWebUrl(m_endpoint)) {
        // An unusable endpoint is reported at once, inside fetch, before any transfer starts.
        done(AdReply::failed(error(InvalidEndpoint, QStringLiteral("No http or https ad endpoint"))));
        return;
    }
    const QUrl url = requestUrl(slotId);
    foundation::HttpTransfer* transfer = startTransfer(url, context);
    // The transfer's deleteLater connection only queues its deletion, so the transfer is still
    // alive when this handler reads it; with context as receiver, the handler is dropped if the
    // context goes first.
    connect(transfer, &foundation::HttpTransfer::finished, context,
            [this, transfer, url, context, done = std::move(done)] {
                readAdReply(*transfer, url, context, done);
            });
}

foundation::HttpTransfer* HttpAdSource::startTransfer(const QUrl& url, QObject* context) {
    auto* transfer = new foundation::HttpTransfer(QNetworkRequest(url), context);
    connect(transfer, &foundation::HttpTransfer::finished, transfer, &QObject::deleteLater);
    transfer->start();
    return transfer;
}

// The placement is percent-encoded here, once; QUrlQuery keeps the escapes as they are.
QUrl HttpAdSource::requestUrl(const QString& slotId) const {
    QUrlQuery query(m_endpoint);
    // Query items already on the endpoint are kept: an endpoint ending in ?v=2 and the slot "a b"
    // give ?v=2&sid=a%20b.
    query.addQueryItem(m_placementKey, QString::fromLatin1(QUrl::toPercentEncoding(slotId)));
    QUrl url = m_endpoint;
    url.setQuery(query);
    return url;
}

void HttpAdSource::readAdReply(const foundation::HttpTransfer& transfer, const QUrl& url, QObject* context,
                               const Completion& done) {
    // Order matters: a 204 passes transferError as a success, so it is recognised only after
    // transport and status failures are ruled out.
    if (const std::optional<foundation::Error> failure = transferError(transfer)) {
        done(AdReply::failed(*failure));
        return;
    }
    if (transfer.statusCode() == kNoContentStatus) {
        done(AdReply::noAd());
        return;
    }
    std::optional<Listing> listing = readListing(transfer.body(), url);
    if (!listing) {
        done(AdReply::failed(error(InvalidReply, QStringLiteral("The ad has no http or https image"))));
        return;
    }
    fetchImage(std::move(listing->ad), listing->imageUrl, context, done);
}

std::optional<HttpAdSource::Listing> HttpAdSource::readListing(const QByteArray& body, const QUrl& replyUrl) {
    // A body that is not a JSON object gives an empty object, which has no image and so yields no
    // listing.
    const QJsonObject object = QJsonDocument::fromJson(body).object();
    const QUrl imageUrl = linkIn(object, QLatin1String("image"), replyUrl);
    if (!isWebUrl(imageUrl))
        return std::nullopt;
    const QUrl clickUrl = linkIn(object, QLatin1String("click"), replyUrl);
    Listing listing;
    listing.ad.format = formatNamed(object.value(QLatin1String("format")).toString());
    // The whole reply object, adLayout included, is kept as the ad's info.
    listing.ad.info = object.toVariantMap();
    listing.ad.clickUrl = isWebUrl(clickUrl) ? clickUrl : QUrl();
    listing.imageUrl = imageUrl;
    return listing;
}

// The picture is decoded off the GUI thread; the ad ends with the context as the transfer does.
void HttpAdSource::fetchImage(Ad ad, const QUrl& imageUrl, QObject* context, const Completion& done) {
    foundation::HttpTransfer* transfer = startTransfer(imageUrl, context);
    connect(transfer, &foundation::HttpTransfer::finished, context,
            [transfer, context, ad = std::move(ad), done] {
                if (const std::optional<foundation::Error> failure = transferError(*transfer)) {
                    done(AdReply::failed(*failure));
                    return;
                }
                ui::ImageDecoder::decodeInBackground(
                    transfer->body(), ui::ImageDecoder::kPictureBound, context,
                    [ad, done](const QImage& image) { finishWithImage(ad, image, done); });
            });
}

void HttpAdSource::finishWithImage(Ad ad, const QImage& image, const Completion& done) {
    if (image.isNull()) {
        done(AdReply::failed(error(InvalidReply, QStringLiteral("The ad's image could not be read"))));
        return;
    }
    ad.image = image;
    done(AdReply::loaded(std::move(ad)));
}

foundation::Error HttpAdSource::error(ErrorCode code, const QString& description) {
    return foundation::Error::withDescription(kErrorDomain, code, description);
}

// A transport failure, a limit reached or a status outside 200-299.
std::optional<foundation::Error> HttpAdSource::transferError(const foundation::HttpTransfer& transfer) {
    // Transport errors and reached limits are rewrapped under this domain's RequestFailed code,
    // keeping the transfer's description.
    if (const std::optional<foundation::Error>& failure = transfer.error())
        return error(RequestFailed, failure->localizedDescription());
    // For example, a 404 becomes "The ad server answered with status 404".
    if (!transfer.succeeded())
        return error(RequestFailed,
                     QStringLiteral("The ad server answered with status %1").arg(transfer.statusCode()));
    return std::nullopt;
}

} // namespace kits
