#pragma once

// The base of every wire record: its reader and writer both walk the one list of fields the record
// gives as Derived::fields(record, visitor), in wire order, after the fields of Base. A record is a plain
// value: built and read by one thread, then only read.

#include <type_traits>

#include <QVariantMap>

#include "client/Marshaling.h"
#include "client/wire/WireReader.h"
#include "client/wire/WireWriter.h"

template <typename Derived, typename Base = SupportsMarshaling> class WireRecord : public Base {
public:
    void fillDictionary(QVariantMap& dictionary) const override {
        if constexpr (!std::is_abstract_v<Base>)
            Base::fillDictionary(dictionary);
        WireWriter writer(dictionary);
        Derived::fields(static_cast<const Derived&>(*this), writer);
    }

    void readDictionary(const QJsonObject& dictionary) override {
        if constexpr (!std::is_abstract_v<Base>)
            Base::readDictionary(dictionary);
        const WireReader reader(dictionary);
        Derived::fields(static_cast<Derived&>(*this), reader);
    }
};
