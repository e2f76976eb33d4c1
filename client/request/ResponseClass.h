#pragma once

// The record type a reply body is read into: ResponseClass::of<TSearchResultList>(). A small
// value; reading may run on any thread.

#include <concepts>
#include <functional>
#include <memory>

#include <QJsonDocument>

#include "client/Marshaling.h"

class ResponseClass {
public:
    template <typename Record>
    requires std::derived_from<Record, TBaseResponse>
    static ResponseClass of() {
        return ResponseClass([](const QJsonDocument& json) -> std::shared_ptr<const TBaseResponse> {
            std::optional<Record> record = Marshaling::unmarshal<Record>(json);
            return record ? std::make_shared<const Record>(std::move(*record)) : nullptr;
        });
    }

    // A new record read from a parsed body; nullptr for anything that is not an object.
    std::shared_ptr<const TBaseResponse> unmarshal(const QJsonDocument& json) const { return m_read(json); }

private:
    using Reader = std::function<std::shared_ptr<const TBaseResponse>(const QJsonDocument&)>;
    explicit ResponseClass(Reader read)
        : m_read(std::move(read)) {}

    Reader m_read;
};
