#pragma once

// Asks the ad endpoint for an ad ("GET <endpoint>?sid=<slot id>", or another key than "sid" for a
// network that names its placements otherwise) and then fetches the ad's picture. The endpoint answers 204
// when it has no ad for the slot, else a JSON object with "format" ("banner" or "collapsed"), "adLayout"
// ({"width", "height"}), "image" and "click" (URLs, relative ones against the endpoint). Only http and https
// URLs are fetched or kept; both fetches keep to the transfer limits (see foundation::HttpTransfer). A
// picture, decoded off the GUI thread, that does not decode whole or is larger than a picture may be (see
// ui::ImageDecoder) fails the ad. GUI thread only.

#include <optional>

#include <QObject>
#include <QUrl>

#include "platform/foundation/HttpTransfer.h"
#include "platform/kits/AdSource.h"

namespace kits {

class HttpAdSource final : public QObject, public AdSource {
    Q_OBJECT

public:
    static inline const QString kErrorDomain = QStringLiteral("AdNetworkErrorDomain");
    enum ErrorCode { InvalidEndpoint = 1, RequestFailed = 2, InvalidReply = 3 };

    static inline const QString kSlotKey = QStringLiteral("sid");

    explicit HttpAdSource(QUrl endpoint, QString placementKey = kSlotKey, QObject* parent = nullptr);
    static bool isWebUrl(const QUrl& url);

    // An ad as its reply describes it, before its picture is fetched.
    struct Listing {
        Ad ad;
        QUrl imageUrl;
    };
    // The reply's ad, with its URLs resolved against the reply's URL; nothing when the reply has no
    // http or https image. A click URL other than http or https is dropped.
    static std::optional<Listing> readListing(const QByteArray& body, const QUrl& replyUrl);

    void fetch(const QString& slotId, QObject* context, Completion done) override;

private:
    QUrl requestUrl(const QString& slotId) const;
    // A transfer that ends when it finishes or when the context goes.
    foundation::HttpTransfer* startTransfer(const QUrl& url, QObject* context);
    void readAdReply(const foundation::HttpTransfer& transfer, const QUrl& url, QObject* context,
                     const Completion& done);
    void fetchImage(Ad ad, const QUrl& imageUrl, QObject* context, const Completion& done);
    static void finishWithImage(Ad ad, const QImage& image, const Completion& done);
    static foundation::Error error(ErrorCode code, const QString& description);
    static std::optional<foundation::Error> transferError(const foundation::HttpTransfer& transfer);

    QUrl m_endpoint;
    QString m_placementKey;
};

} // namespace kits
