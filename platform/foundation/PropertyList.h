#pragma once

// Property lists (XML or binary) read into and written from QVariant values, through libplist.
// Dictionaries are QVariantMap, arrays QVariantList, integers qint64, dates QDateTime, data QByteArray.

#include <QByteArray>
#include <QString>
#include <QVariant>

namespace foundation {

class PropertyList {
public:
    // Our own lists nest a few levels; much deeper nesting would exhaust the stack while it is read.
    static constexpr int kMaximumDepth = 64;
    // Our own lists hold a few hundred objects at most (the search history a hundred texts). A binary
    // list may refer to one object many times, and every reference reads out into an object of its
    // own: a list that reads out into more than this takes more memory and time than it can be worth.
    static constexpr qint64 kMaximumObjects = 100'000;
    // Every object read out holds its own copy of its text or data: a list whose texts and data read
    // out into more bytes than this (a hundred texts of 160 KB each) is refused as well.
    static constexpr qint64 kMaximumBytes = 16 * 1024 * 1024;

    // The value the bytes hold; an invalid QVariant when they are not a property list, a text or
    // key in them holds a NUL character, arrays and dictionaries nest more than kMaximumDepth deep,
    // or a binary list reads out into more than kMaximumObjects objects or kMaximumBytes bytes of
    // texts and data.
    static QVariant fromData(const QByteArray& bytes);
    static QVariant readFile(const QString& path);

    // The value as an XML property list; empty for a value a property list cannot hold, which
    // includes a text or key with a NUL character (written cut, it would read back as another).
    static QByteArray toXml(const QVariant& value);
    // Writes the XML form atomically; false when the value cannot be written or the file fails.
    static bool writeFile(const QString& path, const QVariant& value);
    // Whether the text can be written as a text or key: an XML property list holds no NUL character.
    static bool canHoldText(const QString& text);
};

} // namespace foundation
