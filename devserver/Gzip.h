#pragma once

// gzip compression of reply bodies (zlib).

#include <QByteArray>

namespace devserver {

class Gzip {
public:
    static QByteArray compress(const QByteArray& data);
};

} // namespace devserver
