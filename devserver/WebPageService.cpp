#include "WebPageService.h"

#include "devserver/Router.h"

namespace devserver {

namespace {

struct Page {
    const char* name;
    const char* title;
    const char* text;
};

const Page kPages[] = {
    {"boligpriser", "Boligpriser", "Prisene på boliger som er solgt i nærheten av deg."},
    {"app", "5775 i appbutikken", "Last ned den nyeste versjonen av 5775."},
};

HttpReply html(int status, const QString& title, const QString& text) {
    const QString body =
        QStringLiteral("<!DOCTYPE html>\n<html lang=\"no\"><head><meta charset=\"utf-8\"><title>%1</title>"
                       "</head>\n<body><h1>%1</h1><p>%2</p></body></html>\n")
            .arg(title.toHtmlEscaped(), text.toHtmlEscaped());
    return {status, {{"Content-Type", "text/html; charset=utf-8"}}, body.toUtf8()};
}

} // namespace

void WebPageService::addRoutes(Router& router) {
    router.add("GET", QStringLiteral("/pages/*"),
               [](const RecordedRequest&, const QStringList& captures) { return page(captures[0]); });
}

HttpReply WebPageService::page(const QString& name) {
    for (const Page& page : kPages) {
        if (name == QLatin1String(page.name))
            return html(200, QString::fromUtf8(page.title), QString::fromUtf8(page.text));
    }
    return html(404, QStringLiteral("Fant ikke siden"), name);
}

} // namespace devserver
