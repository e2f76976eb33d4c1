#pragma once

// A devserver on an ephemeral port and a network access manager to talk to it, on the test's
// own event loop, as the client's tests use it.

#include "devserver/DevServer.h"

#include <QJsonObject>
#include <QList>
#include <QNetworkAccessManager>
#include <QNetworkReply>

#include <map>

#include <gtest/gtest.h>

struct Exchange {
    int status = 0;
    QNetworkReply::NetworkError error = QNetworkReply::NoError;
    QMap<QByteArray, QByteArray> headers; // lower-case names
    QByteArray body;
    int bodyPieces = 0; // how many times body bytes arrived
    bool finished = false;

    QJsonObject json() const;
};

class DevServerTest : public testing::Test {
protected:
    void SetUp() override;

    QNetworkReply* start(const QByteArray& method, const QString& relativeUrl, const QByteArray& body = {},
                         const QList<QPair<QByteArray, QByteArray>>& headers = {});
    // Runs the event loop until the reply finishes and gives what arrived.
    Exchange wait(QNetworkReply* reply);
    Exchange get(const QString& relativeUrl, const QList<QPair<QByteArray, QByteArray>>& headers = {});

    devserver::DevServer m_server;
    QUrl m_baseUrl; // where requests go: the server above once it listens
    QNetworkAccessManager m_network;
    std::map<QNetworkReply*, Exchange> m_exchanges; // nodes stay put while replies fill them
};
