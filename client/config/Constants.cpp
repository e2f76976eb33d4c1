/*
 * Reads the app's configuration from the bundle's constants dictionary and derives addresses, ad
 * ids and client identification strings from it. Required keys throw an Exception when the
 * dictionary cannot be read or the value is empty; optional ones give an empty string. Build info,
 * user agent and client string are computed once per bundle folder and cached under a mutex; the
 * cache starts over whenever the resource folder changes. servicePathWords and
 * unusablePageAddresses examine the configured addresses themselves.
 */
#include "Constants.h"

#include <optional>

#include <QMutex>
#include <QUrl>

#include "platform/foundation/Bundle.h"
#include "platform/foundation/Exception.h"
#include "platform/foundation/Format.h"
#include "platform/ui/Device.h"

#include "lib/QVUrlHelper.h"

using foundation::Exception;

namespace {

// The texts derived from one bundle folder's files.
struct Cache {
    // The folder the other fields came from; currentCache compares it with the current folder to
    // notice a move.
    QString bundleDirectory;
    // For this and the next two fields, empty means not computed yet, so an empty result is
    // recomputed on the next call.
    QString buildInfo;
    QString userAgent;
    QString clientString;
};

const QString kFinancialFiguresUrlKey = QStringLiteral("FinancialFiguresURL");

// Every public function that reads or fills s_cache locks this before calling currentCache.
QMutex s_mutex;
Cache s_cache;

// The cache of the bundle in use, emptied when the bundle has moved. Called with s_mutex held.
Cache& currentCache() {
    const QString bundleDirectory = foundation::Bundle::resourceDirectory();
    if (s_cache.bundleDirectory != bundleDirectory)
        s_cache = Cache{bundleDirectory, {}, {}, {}};
    return s_cache;
}

// The bundle keeps what it has read; a file that could not be read is tried again on the next call.
// An empty dictionary is a file read: each key asked of it is missing.
QVariantMap loadedConstants() {
    const std::optional<QVariantMap> constants = foundation::Bundle::loadedConstants();
    if (!constants) {
        throw Exception(QStringLiteral("ConstantsNotFoundException"),
                        QStringLiteral("Could not find Constants.plist in the app bundle."));
    }
    return *constants;
}

QString requiredConstant(const QString& key) {
    // An absent key and a value that converts to an empty string both count as missing and throw
    // the same way.
    const QString value = loadedConstants().value(key).toString();
    if (value.isEmpty()) {
        throw Exception(
            QStringLiteral("ConstantNotFoundException"),
            foundation::Format::fill(QStringLiteral("Could not find a required constants with key: %@. "
                                                    "Add value to Constants.plist."),
                                     {key}));
    }
    return value;
}

const QString& cachedBuildInfo(Cache& cache) {
    // Filled lazily. If BuildTag is missing, requiredConstant throws before anything is stored,
    // and the next call tries again. Version "3.2" with tag "b41" gives "3.2-b41".
    if (cache.buildInfo.isEmpty()) {
        cache.buildInfo =
            foundation::Format::fill(QStringLiteral("%@-%@"), {Constants::versionNumber(),
                                                               requiredConstant(QStringLiteral("BuildTag"))});
    }
    return cache.buildInfo;
}

QString userAgentWithBuildInfo(const QString& buildInfo) {
    const ui::Device& device = ui::Device::current();
    // Spaces in the model and system version become underscores, so each part is a single
    // space-free token; a model "iPhone 12" appears as "iPhone_12".
    return QStringLiteral("iOS/%1 (%2)/%3")
        .arg(Constants::sanitizeString(device.model()), Constants::sanitizeString(device.systemVersion()),
             buildInfo);
}

} // namespace

QVariantMap Constants::constants() {
    return loadedConstants();
}

QString Constants::requiredConstantForKey(const QString& key) {
    return requiredConstant(key);
}

QString Constants::baseUrl() {
    return requiredConstantForKey(QStringLiteral("BaseURL"));
}

QSet<QString> Constants::servicePathWords() {
    static const QStringList kWordsInCode{
        // The directory service's requests.
        QStringLiteral("kvserver"), QStringLiteral("api"), QStringLiteral("v1"), QStringLiteral("search"),
        QStringLiteral("freetext"), QStringLiteral("category"), QStringLiteral("details"),
        QStringLiteral("addresslookup"), QStringLiteral("telemarketing"), QStringLiteral("latest"),
        QStringLiteral("client-events"),
        // The pages after the configured addresses: terms of use, about, share pages and web maps.
        QStringLiteral("om"), QStringLiteral("bruk"), QStringLiteral("share.php"), QStringLiteral("share"),
        QStringLiteral("maps")};
    // The fixed words are joined by the path segments of every constant that parses as a URL with
    // a host; ids and zone names have no host and add nothing.
    QSet<QString> words(kWordsInCode.cbegin(), kWordsInCode.cend());
    for (const QVariant& value : constants()) {
        const QUrl address(value.toString());
        if (address.host().isEmpty())
            continue;
        // For example, ".../kart/{z}/{x}/{y}.png" contributes only "kart".
        for (const QString& segment : address.path().split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
            // A template's placeholders ("{z}", "{y}.png") are filled with values.
            if (!segment.contains(QLatin1Char('{')))
                words.insert(segment);
        }
    }
    return words;
}

QString Constants::buildInfo() {
    QMutexLocker lock(&s_mutex);
    // cachedBuildInfo runs under the lock and may call versionNumber and requiredConstant, neither
    // of which takes s_mutex.
    return cachedBuildInfo(currentCache());
}

QString Constants::versionNumber() {
    return foundation::Bundle::shortVersion();
}

QString Constants::userAgent() {
    QMutexLocker lock(&s_mutex);
    Cache& cache = currentCache();
    // The user agent is built from the cached build info, so both come from the same bundle.
    if (cache.userAgent.isEmpty())
        cache.userAgent = userAgentWithBuildInfo(cachedBuildInfo(cache));
    return cache.userAgent;
}

QString Constants::sanitizeString(const QString& text) {
    QString sanitized = text;
    // replace changes the copy in place and returns it, leaving the argument untouched.
    return sanitized.replace(QLatin1Char(' '), QLatin1Char('_'));
}

QString Constants::clientString() {
    QMutexLocker lock(&s_mutex);
    Cache& cache = currentCache();
    if (cache.clientString.isEmpty())
        cache.clientString = foundation::Format::fill(QStringLiteral("iPhone/%@"), {versionNumber()});
    return cache.clientString;
}

QString Constants::appStoreUrl() {
    return requiredConstantForKey(QStringLiteral("AppStoreURL"));
}

// Optional: a missing key gives an empty string rather than an exception.
QString Constants::facebookGraphUrl() {
    return constants().value(QStringLiteral("FacebookGraphURL")).toString();
}

QString Constants::homesUrl() {
    // The tracking parameters are appended after the configured address whatever it holds.
    return requiredConstantForKey(QStringLiteral("HomesURL")) +
           QStringLiteral("?utm_source=app_ios&utm_medium=link");
}

QString Constants::changeYourInfoUrl() {
    return requiredConstantForKey(QStringLiteral("ChangeInfoURL")) +
           QStringLiteral("?utm_source=app_ios&utm_medium=link");
}

QString Constants::aboutServiceUrl() {
    // Shares ServiceWebURL with about5775Url and adds the terms-of-use path.
    return requiredConstantForKey(QStringLiteral("ServiceWebURL")) + QStringLiteral("/om/bruk/");
}

QString Constants::about5775Url() {
    return requiredConstantForKey(QStringLiteral("ServiceWebURL")) + QStringLiteral("/om/");
}

QString Constants::customerServiceUrl() {
    return requiredConstantForKey(QStringLiteral("CustomerServiceURL"));
}

QString Constants::financialFiguresUrl() {
    return requiredConstantForKey(kFinancialFiguresUrlKey);
}

QStringList Constants::unusablePageAddresses() {
    QStringList problems;
    // Each of the two keys adds at most one message, either for an empty or missing value or for a
    // value without a scheme such as "maps/index", which QUrl treats as relative. An empty list
    // means both are usable.
    for (const QString& key : {QVUrlHelper::kWebMapUrlKey, kFinancialFiguresUrlKey}) {
        const QString value = constants().value(key).toString();
        if (value.isEmpty())
            problems.append(QStringLiteral("Constants.plist has no %1").arg(key));
        else if (QUrl(value).isRelative())
            problems.append(
                QStringLiteral("Constants.plist's %1 \"%2\" is not an absolute address").arg(key, value));
    }
    return problems;
}

QString Constants::facebookShareUrl() {
    return requiredConstantForKey(QStringLiteral("FacebookShareURL")) + QStringLiteral("/share.php");
}

QString Constants::twitterShareUrl() {
    return requiredConstantForKey(QStringLiteral("TwitterShareURL")) + QStringLiteral("/share");
}

// A fixed number, not read from the constants.
QString Constants::call5775Number() {
    return QStringLiteral("5775");
}

QString Constants::adWidespaceMainScreenSid() {
    return requiredConstantForKey(QStringLiteral("AdWidespaceMainScreenSID"));
}

QString Constants::adWidespaceResultScreenSid() {
    return requiredConstantForKey(QStringLiteral("AdWidespaceResultScreenSID"));
}

QString Constants::adWidespaceCompanyResultScreenSid() {
    return requiredConstantForKey(QStringLiteral("AdWidespaceCompanyResultScreen"));
}

// The nearby result screen shares the company result screen's ad id.
QString Constants::adWidespaceNearbyResultScreenSid() {
    return adWidespaceCompanyResultScreenSid();
}

QString Constants::adWidespacePersonResultScreenSid() {
    return requiredConstantForKey(QStringLiteral("AdWidespacePersonResultScreen"));
}

QString Constants::adMadsMainScreenZone() {
    return requiredConstantForKey(QStringLiteral("AdMADSMainScreenZone"));
}

QString Constants::adMadsResultScreenZone() {
    return requiredConstantForKey(QStringLiteral("AdMADSResultScreenZone"));
}

// Required like the ad ids: an empty or missing value throws.
QString Constants::crashReportingAppId() {
    return requiredConstantForKey(QStringLiteral("CrashReportingAppID"));
}
