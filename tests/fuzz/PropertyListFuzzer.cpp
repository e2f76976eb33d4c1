// Feeds arbitrary bytes, XML or binary, to the property-list reader, and writes what it reads as XML.

#include "platform/foundation/PropertyList.h"

#include "FuzzInput.h"

using foundation::PropertyList;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const FuzzInput input(data, size);
    const QVariant value = PropertyList::fromData(input.bytes());
    if (value.isValid())
        PropertyList::fromData(PropertyList::toXml(value));
    return 0;
}
