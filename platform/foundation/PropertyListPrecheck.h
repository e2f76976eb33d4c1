#pragma once

// What the property-list reader checks in the bytes before libplist parses them. libplist stops the
// process with an assertion when it hands out a key that holds a NUL character, it recurses once
// per level of nesting while it parses and frees a list, so a list nested many thousands deep
// exhausts the stack, and it makes a new object, with its own copy of any text or data, for every
// reference to an object of a binary list, so a few hundred bytes whose levels share the level below,
// or a hundred kilobytes that refer to one long text again and again, expand past any memory. Any thread.

#include <QByteArray>

namespace foundation {

class PropertyListPrecheck {
public:
    // Whether libplist may parse the bytes: no text or key holds a NUL character, no array or
    // dictionary lies more than maximumDepth deep (the root counts 1) and a binary list makes no more
    // than maximumObjects objects (at least 1), holding no more than maximumBytes bytes of texts and
    // data, as libplist reads it. False too for a binary list too broken to tell. Costs no more than
    // reading the bytes once and the references up to the bounds.
    static bool isSafeToParse(const QByteArray& bytes, int maximumDepth, qint64 maximumObjects,
                              qint64 maximumBytes);
};

} // namespace foundation
