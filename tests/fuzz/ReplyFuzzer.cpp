// Feeds arbitrary bytes through reply classification, every reply record and the entry model, so that no
// reply, however malformed, can crash the client. An input is: one byte that picks how the exchange ended,
// one byte that picks the reply record expected, then the body. The ASCII digits '0', '1', ... pick the
// first, second, ... choice, so seed files stay readable.

#include <cstddef>
#include <cstdint>

#include <QJsonDocument>
#include <QtGlobal>

#include "client/model/CompanyEntryMarshaller.h"
#include "client/model/EntryCoordinate.h"
#include "client/model/PersonEntryMarshaller.h"
#include "client/model/RoleMarshaller.h"
#include "client/model/SearchResultMarshaller.h"
#include "client/request/ResponseHandler.h"
#include "client/wire/TAddressLookupResult.h"
#include "client/wire/TCategoryResult.h"
#include "client/wire/TClientEventRequest.h"
#include "client/wire/TDetailsResult.h"
#include "client/wire/TSearchResultList.h"
#include "client/wire/TTelemarketingResponse.h"

namespace {

// Transport failure, then the statuses that classification tells apart.
const qint64 kStatuses[] = {200, 1003, 1002, 500, 404, -1};
const qsizetype kStatusCount = sizeof(kStatuses) / sizeof(kStatuses[0]);

ResponseClass replyClass(std::uint8_t selector) {
    switch (std::uint8_t(selector - '0') % 6) {
    case 0:
        return ResponseClass::of<TSearchResultList>();
    case 1:
        return ResponseClass::of<TCategoryResult>();
    case 2:
        return ResponseClass::of<TDetailsResult>();
    case 3:
        return ResponseClass::of<TAddressLookupResult>();
    case 4:
        return ResponseClass::of<TTelemarketingResponse>();
    default:
        return ResponseClass::of<TBaseResponse>();
    }
}

QVHttpResponse exchange(std::uint8_t selector, const QByteArray& body) {
    QVHttpResponse response;
    const qint64 status = kStatuses[std::uint8_t(selector - '0') % kStatusCount];
    if (status < 0)
        response.setError(foundation::Error(QStringLiteral("NSURLErrorDomain"), -1001, {}));
    else
        response.setStatusCode(status);
    response.setBodyData(body);
    return response;
}

void touch(const Entry& entry) {
    entry.entryId();
    entry.hasValidCoordinate();
}

void touch(const QList<EntryGroup>& groups) {
    for (const EntryGroup& group : groups) {
        for (const auto& entry : group.entries)
            touch(*entry);
    }
}

// Writes the record and reads the JSON text back, as an upload body would travel.
template <typename Record> void writeAndReadBack(const Record& record) {
    const QByteArray text = QJsonDocument::fromVariant(*Marshaling::marshalToDictionary(&record)).toJson();
    Marshaling::unmarshal<Record>(QJsonDocument::fromJson(text));
}

void intoEntries(const TSearchResultList& list) {
    touch(SearchResultMarshaller::marshalPersonGroupsFromArray(list.personHits));
    touch(SearchResultMarshaller::marshalCompanyGroupsFromArray(list.companyHits));
    touch(SearchResultMarshaller::marshalCompanyGroupsFromArray(list.proximityHits));
    for (const auto& place : SearchResultMarshaller::marshalAddressEntriesFromArray(list.addressHits))
        touch(*place);
    SearchResultMarshaller::fromStuntsTransport(list.stunts);
    CompanyEntryMarshaller::toLinks(list._links);
}

void intoEntries(const TCategoryResult& result) {
    touch(SearchResultMarshaller::marshalCompanyGroupsFromArray(result.categoryHits));
}

void intoEntries(const TDetailsResult& details) {
    const THit contact = details.contact.value_or(THit());
    touch(*PersonEntryMarshaller::toPersonEntry(contact));
    const auto company = CompanyEntryMarshaller::toCompanyEntry(contact);
    touch(*company);
    company->creditRating.ratingDescription();
    RoleMarshaller::toRoles(details.roles);
}

void intoEntries(const TAddressLookupResult& result) {
    for (const TAddressLookup& address : result.addresses.value_or(QList<TAddressLookup>()))
        EntryCoordinate::isValid(PersonEntryMarshaller::toCoordinate(address.coordinate));
}

void intoEntries(const TTelemarketingResponse&) {}
void intoEntries(const TClientEventRequest&) {}

template <typename Record> void readAsEveryStep(const QJsonDocument& json) {
    if (const std::optional<Record> record = Marshaling::unmarshal<Record>(json)) {
        intoEntries(*record);
        writeAndReadBack(*record);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2)
        return 0;
    const QByteArray body(reinterpret_cast<const char*>(data + 2), qsizetype(size - 2));

    foundation::Error error;
    if (const auto record =
            ResponseHandler::handleResponse(exchange(data[0], body), replyClass(data[1]), error))
        Marshaling::marshalToDictionary(record.get());

    // Classification accepts only "SUCCESS" replies; every record reads the body whatever it says.
    const QJsonDocument json = QJsonDocument::fromJson(body);
    readAsEveryStep<TSearchResultList>(json);
    readAsEveryStep<TCategoryResult>(json);
    readAsEveryStep<TDetailsResult>(json);
    readAsEveryStep<TAddressLookupResult>(json);
    readAsEveryStep<TTelemarketingResponse>(json);
    readAsEveryStep<TClientEventRequest>(json);
    return 0;
}
