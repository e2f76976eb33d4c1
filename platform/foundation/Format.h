#pragma once

// Fills printf-style format texts from the string tables with our own code, never printf:
// %@ (any value as text), %d %i %ld %lld %u %lu (integers), %f and %.Nf (fixed point, always a
// point), %% (a percent sign). A missing argument reads as empty; an unknown directive stays as it is.

#include <QString>
#include <QVariantList>

namespace foundation {

class Format {
public:
    static QString fill(const QString& format, const QVariantList& arguments);
};

} // namespace foundation
