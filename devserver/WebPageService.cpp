#include "WebPageService.h"

#include "devserver/Router.h"

namespace devserver {

namespace {

struct Page {
    int status;
    const char* name;
    const char* title;
    const char* text;
    const char* link = nullptr; // a link to another page, or none
};

const Page kPages[] = {
    {200, "boligpriser", "Boligpriser", "Prisene på boliger som er solgt i nærheten av deg."},
    {200, "app", "5775 i appbutikken", "Last ned den nyeste versjonen av 5775."},
    {200, "kampanje", "Sommerkampanje", "Finn det du leter etter med 5775 hele sommeren.", "/pages/app"},
    // A campaign address whose server fails.
    {500, "kampanje-feil", "Kampanjen kan ikke vises", "Prøv igjen senere."},
};

HttpReply html(const Page& page) {
    QString body =
        QStringLiteral("<!DOCTYPE html>\n<html lang=\"no\"><head><meta charset=\"utf-8\"><title>%1</title>"
                       "</head>\n<body><h1>%1</h1><p>%2</p>")
            .arg(QString::fromUtf8(page.title).toHtmlEscaped(), QString::fromUtf8(page.text).toHtmlEscaped());
    if (page.link)
        body += QStringLiteral("<p><a id=\"link\" href=\"%1\">Les mer</a></p>")
                    .arg(QString::fromLatin1(page.link));
    body += QStringLiteral("</body></html>\n");
    return {page.status, {{"Content-Type", "text/html; charset=utf-8"}}, body.toUtf8()};
}

} // namespace

void WebPageService::addRoutes(Router& router) {
    router.add("GET", QStringLiteral("/pages/*"),
               [](const RecordedRequest&, const QStringList& captures) { return page(captures[0]); });
}

HttpReply WebPageService::page(const QString& name) {
    for (const Page& page : kPages) {
        if (name == QLatin1String(page.name))
            return html(page);
    }
    const QByteArray unknown = name.toUtf8();
    return html({404, "Fant ikke siden", unknown.constData(), nullptr});
}

} // namespace devserver
