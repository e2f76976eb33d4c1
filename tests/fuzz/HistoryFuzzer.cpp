// Writes a list of texts as the search history stores it, an XML property list, and reads it back: every
// text must come back as it was, in its place; a list with a NUL in a text is refused whole, never
// written cut. The input is UTF-8 text, one history item a line.

#include <QStringList>

#include "platform/foundation/PropertyList.h"

#include "FuzzInput.h"

using foundation::PropertyList;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const FuzzInput input(data, size);
    const QStringList items = input.text().split(QLatin1Char('\n'));
    const QByteArray xml = PropertyList::toXml(items);
    if (input.text().contains(QChar(u'\0'))) {
        FuzzInput::require(xml.isEmpty(), "a text with a NUL is refused");
        return 0;
    }
    const QVariant stored = PropertyList::fromData(xml);
    FuzzInput::require(stored.typeId() == QMetaType::QVariantList && stored.toStringList() == items,
                       "the history reads back as it was written");
    return 0;
}
