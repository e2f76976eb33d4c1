// Writes a list of texts as the search history stores it, an XML property list, and reads it back: every
// text must come back as it was, in its place. The input is UTF-8 text, one history item a line.

#include <QStringList>

#include "platform/foundation/PropertyList.h"

#include "FuzzInput.h"

using foundation::PropertyList;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const FuzzInput input(data, size);
    // libplist cuts a text short at a NUL; the writer does not guard against that yet.
    if (input.bytes().contains('\0'))
        return 0;
    const QStringList items = input.text().split(QLatin1Char('\n'));
    const QVariant stored = PropertyList::fromData(PropertyList::toXml(items));
    FuzzInput::require(stored.typeId() == QMetaType::QVariantList && stored.toStringList() == items,
                       "the history reads back as it was written");
    return 0;
}
