/*
 * Sends requests through a QNetworkAccessManager and collects each reply into an Exchange kept in
 * a map keyed by the reply. start connects three handlers that write into that entry as headers
 * and body arrive and when the reply finishes. wait runs the event loop until the entry is
 * finished, detaches the handlers, and then hands back a copy. get joins the two steps for a GET.
 */
#include "DevServerTestSupport.h"

#include "support/EventLoop.h"

#include <QJsonDocument>
#include <QNetworkRequest>

QJsonObject Exchange::json() const {
    return QJsonDocument::fromJson(body).object();
}

void DevServerTest::SetUp() {
    ASSERT_TRUE(m_server.listen());
    m_baseUrl = m_server.baseUrl();
}

QNetworkReply* DevServerTest::start(const QByteArray& method, const QString& relativeUrl,
                                    const QByteArray& body,
                                    const QList<QPair<QByteArray, QByteArray>>& headers) {
    QNetworkRequest request(m_baseUrl.resolved(QUrl(relativeUrl)));
    // Headers are set in list order, so a name given twice keeps the last value.
    for (const auto& [name, value] : headers)
        request.setRawHeader(name, value);
    QNetworkReply* reply = m_network.sendCustomRequest(request, method, body);
    // The handlers capture this entry by reference. That holds only because std::map nodes do not
    // move when other replies are added.
    Exchange& exchange = m_exchanges[reply];
    QObject::connect(reply, &QNetworkReply::metaDataChanged, reply, [reply, &exchange] {
        exchange.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        for (const auto& [name, value] : reply->rawHeaderPairs())
            exchange.headers[name.toLower()] = value;
    });
    // Counts each arrival of body bytes, so tests can tell that a slow body came in several
    // pieces.
    QObject::connect(reply, &QNetworkReply::readyRead, reply, [reply, &exchange] {
        exchange.body += reply->readAll();
        ++exchange.bodyPieces;
    });
    QObject::connect(reply, &QNetworkReply::finished, reply, [reply, &exchange] {
        // Reads anything still buffered when the reply finishes, which is all of the body if
        // readyRead was never handled for it.
        exchange.body += reply->readAll();
        exchange.error = reply->error();
        exchange.finished = true;
    });
    return reply;
}

Exchange DevServerTest::wait(QNetworkReply* reply) {
    const Exchange& exchange = m_exchanges[reply];
    EXPECT_TRUE(processEventsUntil([&exchange] { return exchange.finished; }));
    // The handlers are disconnected before the entry is erased, so no late signal writes through a
    // dangling reference.
    QObject::disconnect(reply, nullptr, reply, nullptr);
    reply->deleteLater();
    // Copies the entry first, because erasing it destroys what the reference points to.
    const Exchange result = exchange;
    m_exchanges.erase(reply);
    return result;
}

Exchange DevServerTest::get(const QString& relativeUrl, const QList<QPair<QByteArray, QByteArray>>& headers) {
    return wait(start("GET", relativeUrl, {}, headers));
}
