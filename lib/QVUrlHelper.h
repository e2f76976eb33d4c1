#pragma once

// Hands calls, text messages, e-mail and a point on a web map to the device's other apps, and
// tells whether the device can call or text at all. GUI thread only.

#include <QString>

class QVUrlHelper {
public:
    static bool canCall();
    static bool canText();
    // Whether some app opens the URL; false for a text that is no valid URL.
    static bool canOpenUrl(const QString& url);

    // The number or address is percent-escaped, so it cannot add parameters to the URL.
    static void callNumber(const QString& number);
    static void textMessageTo(const QString& number);
    static void sendEmail(const QString& address);
    // A new message with its subject and body filled in; address, subject and body are each
    // percent-escaped once, so none of them can add a header to the message.
    static void sendEmail(const QString& address, const QString& subject, const QString& body);

    // Opens the web map page that shows the point, labelled with the title.
    static void openMapWithLatitude(const QString& latitude, const QString& longitude, const QString& title);
    // Opens a web map page: the web map service's address followed by the given, already escaped,
    // path and query.
    static void openWebMapPage(const QString& pathAndQuery);
    // The web map service whose pages show points and driving directions, as the bundle's
    // configuration names it under kWebMapUrlKey (the app refuses to start without an absolute one).
    static QString webMapBaseUrl();
    static inline const QString kWebMapUrlKey = QStringLiteral("WebMapURL");

private:
    static void openWithValue(const QString& scheme, const QString& value);
    static QString escapedValue(const QString& value);
};
