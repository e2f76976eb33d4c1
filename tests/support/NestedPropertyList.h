#pragma once

// Property lists nested as deep as a test asks: arrays, or dictionaries under the key "k", each
// holding the next around an empty one (the root counts 1); binary lists whose levels share the
// level below, or of one array that refers to the objects after it; and the objects they are made of.

#include <QByteArray>
#include <QList>

inline QByteArray nestedXmlPropertyList(int depth, bool dictionaries) {
    const QByteArray open = dictionaries ? "<dict><key>k</key>" : "<array>";
    const QByteArray close = dictionaries ? "</dict>" : "</array>";
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">" + open.repeated(depth - 1) +
           (dictionaries ? "<dict/>" : "<array/>") + close.repeated(depth - 1) + "</plist>\n";
}

inline void appendBigEndian(QByteArray& bytes, quint64 value, int width) {
    for (int shift = 8 * (width - 1); shift >= 0; shift -= 8)
        bytes.append(char((value >> shift) & 0xff));
}

// The offset table and the trailer of a binary list whose objects start at the offsets, the first
// the top object.
inline void appendBinaryTrailer(QByteArray& bytes, const QList<quint64>& offsets, int offsetWidth,
                                int referenceWidth) {
    const quint64 table = quint64(bytes.size());
    for (const quint64 offset : offsets)
        appendBigEndian(bytes, offset, offsetWidth);
    bytes.append(QByteArray(6, '\0')).append(char(offsetWidth)).append(char(referenceWidth));
    appendBigEndian(bytes, quint64(offsets.size()), 8);
    appendBigEndian(bytes, 0, 8);
    appendBigEndian(bytes, table, 8);
}

// Object i holds object i + 1; dictionaries share one key object, the last.
inline QByteArray nestedBinaryPropertyList(int depth, bool dictionaries) {
    constexpr int kWidth = 4; // of offsets and references
    QByteArray bytes("bplist00");
    QList<quint64> offsets;
    for (int level = 0; level < depth; ++level) {
        offsets.append(quint64(bytes.size()));
        const bool innermost = level == depth - 1;
        bytes.append(char((dictionaries ? 0xd0 : 0xa0) | (innermost ? 0 : 1)));
        if (innermost)
            continue;
        if (dictionaries)
            appendBigEndian(bytes, quint64(depth), kWidth);
        appendBigEndian(bytes, quint64(level + 1), kWidth);
    }
    if (dictionaries) {
        offsets.append(quint64(bytes.size()));
        bytes.append("\x51k");
    }
    appendBinaryTrailer(bytes, offsets, kWidth, kWidth);
    return bytes;
}

// Arrays that each hold the array of the level below twice, around an empty one: a few bytes a level,
// but read out in full it holds 2^levels - 1 arrays.
inline QByteArray sharingBinaryPropertyList(int levels) {
    constexpr int kWidth = 1; // of offsets and references
    QByteArray bytes("bplist00");
    QList<quint64> offsets;
    for (int level = 0; level < levels; ++level) {
        offsets.append(quint64(bytes.size()));
        if (level == levels - 1) {
            bytes.append(char(0xa0));
            continue;
        }
        bytes.append(char(0xa2));
        appendBigEndian(bytes, quint64(level + 1), kWidth);
        appendBigEndian(bytes, quint64(level + 1), kWidth);
    }
    appendBinaryTrailer(bytes, offsets, kWidth, kWidth);
    return bytes;
}

// The fewest bytes that hold the value.
inline int bytesFor(quint64 value) {
    int width = 1;
    while (width < 8 && value >> (8 * width) != 0)
        ++width;
    return width;
}

// A binary object: the marker with the count of what the object holds (a count of 15 or more follows
// as an integer), then the contents.
inline QByteArray binaryObject(quint8 marker, quint64 count, const QByteArray& contents) {
    QByteArray bytes;
    if (count < 0x0f) {
        bytes.append(char(marker | count));
    } else {
        bytes.append(char(marker | 0x0f)).append(char(0x13));
        appendBigEndian(bytes, count, 8);
    }
    return bytes + contents;
}

inline QByteArray binaryAsciiText(const QByteArray& text) {
    return binaryObject(0x50, quint64(text.size()), text);
}

// A binary list whose top object is an array of the references (1 the first of the objects after it,
// which are made with binaryObject); offsets and references as narrow as they can be.
inline QByteArray binaryArrayOf(const QList<quint64>& references, const QList<QByteArray>& objects) {
    const int referenceWidth = bytesFor(quint64(objects.size()));
    QByteArray array;
    for (const quint64 reference : references)
        appendBigEndian(array, reference, referenceWidth);
    QByteArray bytes("bplist00");
    QList<quint64> offsets{quint64(bytes.size())};
    bytes.append(binaryObject(0xa0, quint64(references.size()), array));
    for (const QByteArray& object : objects) {
        offsets.append(quint64(bytes.size()));
        bytes.append(object);
    }
    appendBinaryTrailer(bytes, offsets, bytesFor(quint64(bytes.size())), referenceWidth);
    return bytes;
}

// An array that refers to one object again and again: a small file that reads out into a copy of the
// object for every reference.
inline QByteArray binaryArrayReferringTo(int references, const QByteArray& object) {
    return binaryArrayOf(QList<quint64>(references, 1), {object});
}
