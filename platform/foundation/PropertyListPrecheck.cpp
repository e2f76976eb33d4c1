#include "PropertyListPrecheck.h"

#include <optional>

#include <QByteArrayView>
#include <QHash>

namespace foundation {
namespace {

const QByteArray kBinaryMagic("bplist00");
constexpr quint64 kBinaryTrailerSize = 32;
constexpr quint8 kTypeBits = 0xf0;
constexpr quint8 kIntegerMarker = 0x10;
constexpr quint8 kDataMarker = 0x40;
constexpr quint8 kAsciiStringMarker = 0x50;
constexpr quint8 kUnicodeStringMarker = 0x60;
constexpr quint8 kArrayMarker = 0xa0;
constexpr quint8 kSetMarker = 0xc0;
constexpr quint8 kDictionaryMarker = 0xd0;
constexpr quint8 kLengthFollows = 0x0f;

// How the objects of a binary list are found: the offset table lists where each object starts.
struct Trailer {
    quint64 offsetWidth = 0;
    quint64 referenceWidth = 0;
    quint64 objectCount = 0;
    quint64 topObject = 0;
    quint64 offsetTable = 0;
};

// An object's elements: where they start and how many its marker counts.
struct Contents {
    quint64 start = 0;
    quint64 count = 0;
};

// The unsigned big-endian integer of the width at the offset; nothing when it lies outside the bytes.
std::optional<quint64> bigEndianAt(const QByteArray& bytes, quint64 offset, quint64 width) {
    const quint64 size = quint64(bytes.size());
    if (width > sizeof(quint64) || offset > size || width > size - offset)
        return std::nullopt;
    quint64 value = 0;
    for (quint64 i = 0; i < width; ++i)
        value = (value << 8) | quint8(bytes[qsizetype(offset + i)]);
    return value;
}

// Offsets and references are read as unsigned integers of 1 to 8 bytes.
bool isReadableWidth(quint64 width) {
    return width >= 1 && width <= sizeof(quint64);
}

std::optional<Trailer> trailerOf(const QByteArray& bytes) {
    const quint64 size = quint64(bytes.size());
    if (size < quint64(kBinaryMagic.size()) + kBinaryTrailerSize)
        return std::nullopt;
    const quint64 at = size - kBinaryTrailerSize;
    const Trailer trailer{quint8(bytes[qsizetype(at + 6)]), quint8(bytes[qsizetype(at + 7)]),
                          *bigEndianAt(bytes, at + 8, 8), *bigEndianAt(bytes, at + 16, 8),
                          *bigEndianAt(bytes, at + 24, 8)};
    if (!isReadableWidth(trailer.offsetWidth) || !isReadableWidth(trailer.referenceWidth) ||
        trailer.offsetTable > at || trailer.objectCount > (at - trailer.offsetTable) / trailer.offsetWidth)
        return std::nullopt;
    return trailer;
}

// Where the object starts; nothing when there is no such object or it starts outside the bytes.
std::optional<quint64> objectOffset(const QByteArray& bytes, const Trailer& trailer, quint64 object) {
    if (object >= trailer.objectCount)
        return std::nullopt;
    const std::optional<quint64> offset =
        bigEndianAt(bytes, trailer.offsetTable + object * trailer.offsetWidth, trailer.offsetWidth);
    if (!offset || *offset >= quint64(bytes.size()))
        return std::nullopt;
    return offset;
}

// Nothing when the count runs outside the bytes.
std::optional<Contents> contentsOf(const QByteArray& bytes, quint64 offset) {
    const Contents counted{offset + 1, quint64(quint8(bytes[qsizetype(offset)]) & kLengthFollows)};
    if (counted.count != kLengthFollows)
        return counted;
    // A larger count follows as an integer object: its marker gives the width as a power of two.
    const std::optional<quint64> marker = bigEndianAt(bytes, counted.start, 1);
    if (!marker || (*marker & kTypeBits) != kIntegerMarker)
        return std::nullopt;
    const quint64 width = quint64(1) << (*marker & 0x0f);
    const std::optional<quint64> count = bigEndianAt(bytes, counted.start + 1, width);
    if (!count)
        return std::nullopt;
    return Contents{counted.start + 1 + width, *count};
}

quint8 typeAt(const QByteArray& bytes, quint64 offset) {
    return quint8(bytes[qsizetype(offset)]) & kTypeBits;
}

// Where the text or data the object at the offset holds starts and how many bytes it is, two for each
// character of a UTF-16 text; libplist copies them for every reference to the object. Nothing when
// they run outside the bytes; other objects hold none.
std::optional<Contents> heldBytesOf(const QByteArray& bytes, quint64 offset) {
    const quint8 type = typeAt(bytes, offset);
    if (type != kDataMarker && type != kAsciiStringMarker && type != kUnicodeStringMarker)
        return Contents{offset, 0};
    const quint64 unitSize = type == kUnicodeStringMarker ? 2 : 1;
    const std::optional<Contents> units = contentsOf(bytes, offset);
    const quint64 size = quint64(bytes.size());
    if (!units || units->start > size || units->count > (size - units->start) / unitSize)
        return std::nullopt;
    return Contents{units->start, units->count * unitSize};
}

// Whether the UTF-16 string object at the offset holds a NUL code unit or runs outside the bytes.
bool unicodeStringHoldsNul(const QByteArray& bytes, quint64 offset) {
    const std::optional<Contents> held = heldBytesOf(bytes, offset);
    if (!held)
        return true;
    for (quint64 unit = held->start; unit < held->start + held->count; unit += 2) {
        if (bytes[qsizetype(unit)] == '\0' && bytes[qsizetype(unit + 1)] == '\0')
            return true;
    }
    return false;
}

// Whether a text or key holds a NUL character, or an object lies outside the bytes.
bool binaryListHoldsNul(const QByteArray& bytes, const Trailer& trailer) {
    for (quint64 object = 0; object < trailer.objectCount; ++object) {
        const std::optional<quint64> offset = objectOffset(bytes, trailer, object);
        if (!offset)
            return true;
        if (typeAt(bytes, *offset) == kUnicodeStringMarker && unicodeStringHoldsNul(bytes, *offset))
            return true;
    }
    return false;
}

bool isContainer(quint8 type) {
    return type == kArrayMarker || type == kSetMarker || type == kDictionaryMarker;
}

// Where a container's references start and how many there are (a dictionary's keys, then its
// values), without reading them; nothing when they run outside the bytes.
std::optional<Contents> referenceListOf(const QByteArray& bytes, const Trailer& trailer, quint64 offset) {
    const std::optional<Contents> elements = contentsOf(bytes, offset);
    const quint64 size = quint64(bytes.size());
    if (!elements || elements->start > size || elements->count > size)
        return std::nullopt;
    const quint64 count = typeAt(bytes, offset) == kDictionaryMarker ? 2 * elements->count : elements->count;
    if (count > (size - elements->start) / trailer.referenceWidth)
        return std::nullopt;
    return Contents{elements->start, count};
}

// Adds times * amount to the total; false, leaving it, when that would pass the bound. The total
// never passes the bound and times is at least 1.
bool addWithin(quint64& total, quint64 times, quint64 amount, quint64 bound) {
    if (amount > (bound - total) / times)
        return false;
    total += times * amount;
    return true;
}

// Whether an array or dictionary lies deeper than maximumDepth, or the list would read out into more
// than maximumObjects objects or maximumBytes bytes of texts and data. Walks the containers level by
// level from the top object, each object once a level with the number of times it is reached there,
// so that lists that share objects cost no more than their references; a loop nests without end.
// A container's references are counted against the bound before they are read.
bool binaryListExceeds(const QByteArray& bytes, const Trailer& trailer, int maximumDepth,
                       qint64 maximumObjects, qint64 maximumBytes) {
    QHash<quint64, quint64> level{{trailer.topObject, 1}};
    quint64 objects = 1;
    quint64 heldBytes = 0;
    for (int depth = 1; !level.isEmpty(); ++depth) {
        QHash<quint64, quint64> next;
        for (auto object = level.cbegin(); object != level.cend(); ++object) {
            const quint64 times = object.value();
            const std::optional<quint64> offset = objectOffset(bytes, trailer, object.key());
            if (!offset)
                return true;
            if (!isContainer(typeAt(bytes, *offset))) {
                const std::optional<Contents> held = heldBytesOf(bytes, *offset);
                if (!held || !addWithin(heldBytes, times, held->count, quint64(maximumBytes)))
                    return true;
                continue;
            }
            const std::optional<Contents> references = referenceListOf(bytes, trailer, *offset);
            if (depth > maximumDepth || !references ||
                !addWithin(objects, times, references->count, quint64(maximumObjects)))
                return true;
            for (quint64 i = 0; i < references->count; ++i)
                next[*bigEndianAt(bytes, references->start + i * trailer.referenceWidth,
                                  trailer.referenceWidth)] += times;
        }
        level = std::move(next);
    }
    return false;
}

// Where the markup that starts at the offset ends, as libplist reads it: past "-->" for a comment,
// past "]]>" for a CDATA section, else past the next '>'; -1 when it does not end.
qsizetype markupEnd(const QByteArray& bytes, qsizetype start) {
    static const std::pair<QByteArray, QByteArray> kSkipped[] = {{"<!--", "-->"}, {"<![CDATA[", "]]>"}};
    for (const auto& [open, close] : kSkipped) {
        if (QByteArrayView(bytes).sliced(start).startsWith(open)) {
            const qsizetype end = bytes.indexOf(close, start + open.size());
            return end < 0 ? -1 : end + close.size();
        }
    }
    const qsizetype end = bytes.indexOf('>', start);
    return end < 0 ? -1 : end + 1;
}

enum class Nesting { None, Opens, Closes, Empty };

// What the markup ("<...>") does to the nesting: an array or dictionary opens a level, its end tag
// closes one; an empty one ("<array/>") lies a level deeper without staying open.
Nesting nestingOf(QByteArrayView markup) {
    QByteArrayView name = markup.sliced(1, markup.size() - 2);
    for (qsizetype i = 0; i < name.size(); ++i) {
        if (QByteArrayView(" \t\r\n").contains(name[i])) {
            name.truncate(i);
            break;
        }
    }
    const bool isEmpty = markup.endsWith("/>");
    if (isEmpty && name.endsWith('/'))
        name.chop(1);
    if (name == "array" || name == "dict")
        return isEmpty ? Nesting::Empty : Nesting::Opens;
    if (name == "/array" || name == "/dict")
        return Nesting::Closes;
    return Nesting::None;
}

bool xmlListNestsDeeperThan(const QByteArray& bytes, int maximumDepth) {
    int depth = 0;
    for (qsizetype start = bytes.indexOf('<'); start >= 0; start = bytes.indexOf('<', start)) {
        const qsizetype end = markupEnd(bytes, start);
        // libplist refuses markup that does not end before it nests any deeper.
        if (end < 0)
            return false;
        const Nesting nesting = nestingOf(QByteArrayView(bytes).sliced(start, end - start));
        if ((nesting == Nesting::Opens || nesting == Nesting::Empty) && depth >= maximumDepth)
            return true;
        if (nesting == Nesting::Opens)
            ++depth;
        else if (nesting == Nesting::Closes)
            depth = qMax(0, depth - 1);
        start = end;
    }
    return false;
}

} // namespace

bool PropertyListPrecheck::isSafeToParse(const QByteArray& bytes, int maximumDepth, qint64 maximumObjects,
                                         qint64 maximumBytes) {
    if (!bytes.startsWith(kBinaryMagic))
        return !bytes.contains('\0') && !xmlListNestsDeeperThan(bytes, maximumDepth);
    const std::optional<Trailer> trailer = trailerOf(bytes);
    return trailer && !binaryListHoldsNul(bytes, *trailer) &&
           !binaryListExceeds(bytes, *trailer, maximumDepth, maximumObjects, maximumBytes);
}

} // namespace foundation
