/*
 * Builds the errors that the request layer hands to delegates. Transport and upgrade errors go in
 * the HTTP domain and reply result codes in the marshaling domain. HTTP status errors take their
 * text from the service's error code when the body has a known one.
 */
#include "ErrorFactory.h"

#include <QJsonDocument>

#include "platform/foundation/Bundle.h"
#include "platform/foundation/Format.h"
#include "platform/foundation/Strings.h"

#include "client/Marshaling.h"
#include "lib/QVHttpReplyReader.h"

using foundation::Error;
using foundation::Strings;

Error ErrorFactory::connectionError() {
    return Error::withDescription(QString::fromLatin1(kHttpErrorDomain), QVHttpReplyReader::kErrorTimeout,
                                  Strings::localized(QStringLiteral("ErrorConnectionTimedOutKey")));
}

Error ErrorFactory::forcedUpgradeError() {
    const QString text = foundation::Format::fill(Strings::localized(QStringLiteral("ErrorOldVersionForce")),
                                                  {foundation::Bundle::displayName()});
    return Error::withDescription(QString::fromLatin1(kHttpErrorDomain),
                                  QVHttpReplyReader::kStatusUpgradeForced, text);
}

Error ErrorFactory::marshalingErrorWithResultCode(int resultCode, const QString& errorCode,
                                                  const QString& errorMessage) {
    QVariantMap userInfo;
    // Null, not empty, decides: an empty but non-null code is still stored, so only a missing
    // record field leaves the key out.
    if (!errorCode.isNull())
        userInfo.insert(QString::fromLatin1(foundation::kLocalizedDescriptionKey), errorCode);
    if (!errorMessage.isNull())
        userInfo.insert(QString::fromLatin1(foundation::kUnderlyingErrorKey), errorMessage);
    return Error(QString::fromLatin1(kMarshalingErrorDomain), resultCode, userInfo);
}

Error ErrorFactory::errorFromHttpResponse(const QVHttpResponse& response, const QString& body) {
    QString text = errorMessageFromBody(body);
    // A null text means the body had no known code, so the status number goes into the generic
    // text instead.
    if (text.isNull()) {
        text = foundation::Format::fill(
            Strings::localized(QStringLiteral("ErrorConnectionHttpBadResponseFormatKey")),
            {response.statusCode()});
    }
    return Error::withDescription(QString::fromLatin1(kHttpErrorDomain), response.statusCode(), text);
}

QString ErrorFactory::errorMessageFromBody(const QString& body) {
    // Every failure path gives a null QString: an empty body, JSON that does not unmarshal into
    // the base reply, no error code, or an unknown code, for which value() returns a
    // default-constructed null string.
    if (body.isEmpty())
        return {};
    const std::optional<TBaseResponse> reply =
        Marshaling::unmarshal<TBaseResponse>(QJsonDocument::fromJson(body.toUtf8()));
    if (!reply || reply->errorCode.isEmpty())
        return {};
    return errorMessageMap().value(reply->errorCode);
}

const QHash<QString, QString>& ErrorFactory::errorMessageMap() {
    // A function-local static, so the texts are localized at the first call only. C++ makes
    // concurrent first calls from pool threads wait for a single initialization.
    static const QHash<QString, QString> map{
        {QStringLiteral("results.none"), Strings::localized(QStringLiteral("ErrorResultsNone"))},
        {QStringLiteral("kv.timeout"), Strings::localized(QStringLiteral("ErrorKvTimeout"))},
        {QStringLiteral("server.error"), Strings::localized(QStringLiteral("ErrorServerError"))},
        {QStringLiteral("server.overload"), Strings::localized(QStringLiteral("ErrorServerOverload"))},
        {QStringLiteral("remote.data.failure"), Strings::localized(QStringLiteral("ErrorRemoteDataFailure"))},
    };
    return map;
}
