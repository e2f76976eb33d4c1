/*
 * Reads the whole status file and takes the first number after the key and its colon, so "VmRSS:
 * 5120 kB" gives 5120.
 */
#include "ProcessStatus.h"

#include <QByteArray>
#include <QFile>

long ProcessStatus::kilobytes(const char* key) {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray prefix = QByteArray(key) + ':';
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith(prefix))
            return line.mid(prefix.size()).trimmed().split(' ').value(0).toLong();
    }
    return -1;
}
