#pragma once

// One GET to a map service whose JSON object reply is handed to a callback, or the failure to
// another; both come later on the GUI thread, never inside get(). A new get() drops the reply of
// the one before. The transfer limits apply (see foundation::HttpTransfer). GUI thread only;
// owned by its parent.

#include <functional>

#include <QJsonObject>
#include <QObject>
#include <QPointer>
#include <QUrl>

#include "platform/foundation/Error.h"
#include "platform/foundation/HttpTransfer.h"

namespace mapkit {

class MapServiceRequest : public QObject {
    Q_OBJECT

public:
    static inline const QString kErrorDomain = QStringLiteral("MapServiceErrorDomain");
    // The service's URL is not configured, or not http or https.
    static constexpr qint64 kNoServiceError = 1;
    // The reply is not a JSON object.
    static constexpr qint64 kUnreadableReplyError = 2;
    // The service answered with a status outside 200-299.
    static constexpr qint64 kHttpStatusError = 3;

    using Success = std::function<void(const QJsonObject& reply)>;
    using Failure = std::function<void(const foundation::Error& error)>;

    MapServiceRequest(Success success, Failure failure, QObject* parent);

    // An empty URL fails with kNoServiceError.
    void get(const QUrl& url);

private:
    void finish(foundation::HttpTransfer* transfer);
    void fail(qint64 code, const QString& description);

    Success m_success;
    Failure m_failure;
    QPointer<foundation::HttpTransfer> m_pending;
};

} // namespace mapkit
