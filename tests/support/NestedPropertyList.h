#pragma once

// Property lists nested as deep as a test asks: arrays, or dictionaries under the key "k", each
// holding the next around an empty one (the root counts 1).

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
    const quint64 table = quint64(bytes.size());
    for (const quint64 offset : offsets)
        appendBigEndian(bytes, offset, kWidth);
    bytes.append(QByteArray(6, '\0')).append(char(kWidth)).append(char(kWidth));
    appendBigEndian(bytes, quint64(offsets.size()), 8);
    appendBigEndian(bytes, 0, 8);
    appendBigEndian(bytes, table, 8);
    return bytes;
}
