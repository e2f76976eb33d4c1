/*
 * Checks what writtenJson produces from wire records: key order, which unset fields appear and how
 * integers are written. The event helper builds one TClientEvent from its four values. The last
 * test reads a stored reply and writes it back, and lostValues lists the JSON paths whose value
 * did not survive. The test then reads the written text again to confirm that deeply nested values
 * come through.
 */
#include <gtest/gtest.h>

#include "WireJson.h"
#include "client/wire/TClientEventRequest.h"
#include "client/wire/TDetailsResult.h"
#include "client/wire/TSearchResultList.h"

namespace {

TClientEvent event(qint64 id, qint64 time, const QString& type, const QString& data) {
    TClientEvent event;
    event.entityId = id;
    event.time = time;
    event.type = type;
    event.data = data;
    return event;
}

} // namespace

TEST(WireRecordWriteTest, UploadBodyHoldsTheEventsInOrderWithIntegerIdAndTime) {
    TClientEventRequest request;
    request.events =
        QList<TClientEvent>{event(7, 1700000000123, QStringLiteral("call"), QStringLiteral("c-100")),
                            event(8, 1700000000456, QStringLiteral("startup"), QString())};
    // Keys come out in alphabetical order, and id and time are written as integers. The second
    // event's null data text is left out entirely rather than written as null or "".
    EXPECT_EQ(writtenJson(request),
              R"({"events":[{"data":"c-100","id":7,"time":1700000000123,"type":"call"},)"
              R"({"id":8,"time":1700000000456,"type":"startup"}]})");
}

// Unset list fields are written as [], while unset scalars and records are omitted. Setting stunts
// to a default record makes it appear as {}.
TEST(WireRecordWriteTest, UnsetListsAreWrittenEmptyAndUnsetValuesLeftOut) {
    EXPECT_EQ(writtenJson(TClientEventRequest()), R"({"events":[]})");
    EXPECT_EQ(writtenJson(TSearchResultList()),
              R"({"_links":[],"addressHits":[],"companyHits":[],"personHits":[],"proximityHits":[]})");

    TSearchResultList list;
    list.resultCode = QVTResultCodeSuccess;
    list.suggestedType = TResultTypeAllTypes;
    list.stunts = TStunts();
    EXPECT_EQ(writtenJson(list),
              R"({"_links":[],"addressHits":[],"companyHits":[],"personHits":[],)"
              R"("proximityHits":[],"resultCode":"SUCCESS","stunts":{},"suggestedType":"ALL_TYPES"})");
}

TEST(WireRecordWriteTest, WrittenRecordHoldsEveryValueOfTheReplyItWasReadFrom) {
    const QByteArray reply = replyFile(QStringLiteral("details-company.json"));
    // The reply's third contact point has a type this client does not know; it reads as not recognised.
    EXPECT_EQ(lostValues(QJsonDocument::fromJson(reply).object(), writtenBack<TDetailsResult>(reply)),
              QStringList{"/contact/contactPoints/2/type"});

    const auto again = readRecord<TDetailsResult>(writtenJson(readRecord<TDetailsResult>(reply)));
    EXPECT_EQ(again.contact->video->thumnailUri, QStringLiteral("http://img.example/thumb.jpg"));
    EXPECT_EQ(again.financial->at(0).series->at(0).figures->at(0).figure, 1250.5);
}
