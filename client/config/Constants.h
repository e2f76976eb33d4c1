#pragma once

// The app's configuration: the values of the bundle's "Constants.plist", the texts derived from
// them and the values fixed in the code. The file is read once, by the bundle, for this class and
// the platform's and library's readers alike; the derived texts on first use, and kept. Nothing is
// kept after a failure, and a bundle moved elsewhere (tests) is read again. Safe from any thread,
// except that the first userAgent() reads the device (GUI thread).

#include <QSet>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include "platform/foundation/TransferLimits.h"

class Constants {
public:
    // Throws foundation::Exception "ConstantsNotFoundException" when the file is missing, unreadable
    // or holds no dictionary at the top.
    static QVariantMap constants();
    // Also throws "ConstantNotFoundException" for a missing or empty value.
    static QString requiredConstantForKey(const QString& key);

    static QString baseUrl();
    // The words of the service's own paths, which a log line may show of an address: those of the
    // directory service's requests, of the configured addresses and of the pages the app adds to
    // them. A name, an id or an address in a path is none of them.
    static QSet<QString> servicePathWords();
    // The short version and the build tag: "3.2-114".
    static QString buildInfo();
    static QString versionNumber();
    // "iOS/<model> (<system version>)/<build info>", blanks in model and version written "_".
    static QString userAgent();
    static QString sanitizeString(const QString& text);
    // "iPhone/" and the short version: "iPhone/3.2".
    static QString clientString();

    // Seconds a service request may stall: the idle time-out of every exchange.
    static double requestTimeout() { return double(foundation::TransferLimits::kIdleTimeoutMs) / 1000; }
    // The web pages of "AppStoreURL" and "HomesURL" (the latter with the app's campaign query).
    static QString appStoreUrl();
    // The social network's public graph, which gives a page's id by its name; "" when not set.
    static QString facebookGraphUrl();
    static QString homesUrl();
    // The service's own web pages: the entry-change site (with the app's campaign query), the terms
    // of use, the about page and the customer-service site.
    static QString changeYourInfoUrl();
    static QString aboutServiceUrl();
    static QString about5775Url();
    static QString customerServiceUrl();
    // The financial-figures site, whose pages of a company or a person's roles follow it.
    static QString financialFiguresUrl();
    // What is wrong with the addresses that pages are opened under, the web map service's and the
    // financial-figures site's: a text for each one that is missing or not absolute; none when both
    // serve. Asked at start, so that a faulty build is refused there, not when a person taps a row.
    static QStringList unusablePageAddresses();
    // The web share pages of the social network and the microblog service, without a query.
    static QString facebookShareUrl();
    static QString twitterShareUrl();
    // The service's short number, dialled as it stands.
    static QString call5775Number();

    static QString adWidespaceMainScreenSid();
    static QString adWidespaceResultScreenSid();
    static QString adWidespaceCompanyResultScreenSid();
    // The nearby results share the company results' slot.
    static QString adWidespaceNearbyResultScreenSid();
    static QString adWidespacePersonResultScreenSid();
    static QString adMadsMainScreenZone();
    static QString adMadsResultScreenZone();
    // The crash service's id of the app (24 hexadecimal digits).
    static QString crashReportingAppId();
};
