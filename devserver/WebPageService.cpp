/*
 * Registers one GET route per static page and per share page, plus the financial-figures, map and
 * catch-all routes. Each answers with a small HTML page built by html. Static pages reply with
 * their fixed status, text and optional link. The other pages show a text taken from the query or
 * the path and reply 400 when that text is empty.
 */
#include "WebPageService.h"

#include "devserver/Router.h"

namespace devserver {

namespace {

// A page's status defaults to 200 and its link to none; titles and texts are read as UTF-8.
struct Page {
    const char* path;
    const char* title;
    const char* text;
    int status = 200;
    const char* link = nullptr; // a link to another page, or none
};

const Page kPages[] = {
    {"/pages/boligpriser", "Boligpriser", "Prisene på boliger som er solgt i nærheten av deg."},
    {"/pages/app", "5775 i appbutikken", "Last ned den nyeste versjonen av 5775."},
    {"/pages/endre", "Endre oppføring", "Her endrer du hvordan du står oppført hos 5775."},
    {"/pages/nettsted/om/bruk", "Vilkår for bruk", "Slik kan du bruke opplysningene fra 5775."},
    {"/pages/nettsted/om", "Om 5775", "5775 er nummeropplysningen som finner folk og firma."},
    {"/pages/kundeservice", "Kundeservice", "Spør oss om det du lurer på."},
    {"/pages/kampanje", "Sommerkampanje", "Finn det du leter etter med 5775 hele sommeren.", 200, "/pages/app"},
    // A campaign address whose server fails.
    {"/pages/kampanje-feil", "Kampanjen kan ikke vises", "Prøv igjen senere.", 500},
};

struct SharePage {
    const char* path;
    const char* title;
    const char* textKey;
};

const SharePage kSharePages[] = {
    {"/pages/socialnett/share.php", "Del på sosialt nettverk", "u"},
    {"/pages/mikroblogg/share", "Del på mikroblogg", "text"},
};

// Title and text are HTML-escaped, so angle brackets or ampersands from a query show as text. The
// two-argument arg fills %1 and %2 in one pass, so a "%2" inside the title is not replaced by the
// text.
HttpReply html(int status, const QString& title, const QString& text, const QString& link = {}) {
    QString body =
        QStringLiteral("<!DOCTYPE html>\n<html lang=\"no\"><head><meta charset=\"utf-8\"><title>%1</title>"
                       "</head>\n<body><h1>%1</h1><p>%2</p>")
            .arg(title.toHtmlEscaped(), text.toHtmlEscaped());
    if (!link.isEmpty())
        body += QStringLiteral("<p><a id=\"link\" href=\"%1\">Les mer</a></p>").arg(link.toHtmlEscaped());
    body += QStringLiteral("</body></html>\n");
    return {status, {{"Content-Type", "text/html; charset=utf-8"}}, body.toUtf8()};
}

} // namespace

// Each page's strings are converted once here and captured by value, so every request reuses them.
// A null link becomes an empty string, and html then writes no link.
void WebPageService::addRoutes(Router& router) {
    for (const Page& page : kPages) {
        const QString title = QString::fromUtf8(page.title);
        const QString text = QString::fromUtf8(page.text);
        const QString link = QString::fromLatin1(page.link);
        const int status = page.status;
        router.add("GET", QString::fromLatin1(page.path),
                   [status, title, text, link](const RecordedRequest&, const QStringList&) {
                       return html(status, title, text, link);
                   });
    }
    for (const SharePage& share : kSharePages) {
        const QString title = QString::fromUtf8(share.title);
        const QString key = QString::fromLatin1(share.textKey);
        router.add("GET", QString::fromLatin1(share.path),
                   [title, key](const RecordedRequest& request, const QStringList&) {
                       // A missing key reads as an empty value, so a share page without its text
                       // answers 400.
                       return pageShowing(title, request.query.queryItemValue(key, QUrl::FullyDecoded));
                   });
    }
    router.add("GET", QStringLiteral("/pages/regnskap/*"),
               [](const RecordedRequest&, const QStringList& captures) {
                   return pageShowing(QStringLiteral("Regnskap og roller"), captures[0]);
               });
    router.add("GET", QStringLiteral("/pages/kart/maps"),
               [](const RecordedRequest& request, const QStringList&) { return mapPage(request.query); });
    // After the pages: the first route that matches answers.
    router.add("GET", QStringLiteral("/pages/*"),
               [](const RecordedRequest&, const QStringList& captures) { return page(captures[0]); });
}

// Answers 404 with the unknown name as the text. Its route matches only one segment after pages,
// so a deeper unknown path gets the Router's own not-found reply instead.
HttpReply WebPageService::page(const QString& name) {
    return html(404, QStringLiteral("Fant ikke siden"), name);
}

HttpReply WebPageService::pageShowing(const QString& title, const QString& text) {
    return html(text.isEmpty() ? 400 : 200, title, text);
}

// A q item, even an empty one, chooses the point page, so an empty q answers 400 whatever daddr
// holds. Otherwise daddr is shown, and saddr is never read.
HttpReply WebPageService::mapPage(const QUrlQuery& query) {
    if (query.hasQueryItem(QStringLiteral("q")))
        return pageShowing(QStringLiteral("Kart"),
                           query.queryItemValue(QStringLiteral("q"), QUrl::FullyDecoded));
    return pageShowing(QStringLiteral("Veibeskrivelse"),
                       query.queryItemValue(QStringLiteral("daddr"), QUrl::FullyDecoded));
}

} // namespace devserver
