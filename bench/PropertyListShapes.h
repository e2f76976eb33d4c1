#pragma once

// Property lists that take libplist longest to read per byte, made to an exact size: shared by the
// benchmarks of the property-list reader and of the stores that keep their files as property lists.

#include <string>

#include <QByteArray>
#include <QByteArrayView>
#include <QList>

struct Shape {
    std::string name;
    QByteArray file;
    QList<QByteArray> texts; // of the array, or the dictionary's keys, in order
};

// libplist files a dictionary's keys in 4096 buckets by the djb2 hash of their bytes.
inline quint32 libplistBucketOf(const QByteArray& key) {
    quint32 hash = 5381;
    for (const char byte : key)
        hash = hash * 33 + quint8(byte);
    return hash & 0xfff;
}

// Four-letter keys, of the printable ASCII characters that an XML text may hold as they are, that
// fall in one bucket: there are some 16,000 of them, more than a history file's bytes hold.
inline QList<QByteArray> keysOfOneBucket() {
    QByteArray letters;
    for (char letter = '!'; letter <= '~'; ++letter) {
        if (!QByteArrayView("<>&").contains(letter))
            letters.append(letter);
    }
    const qsizetype count = letters.size();
    QList<QByteArray> keys;
    QByteArray key(4, '\0');
    for (qsizetype number = 0; number < count * count * count * count; ++number) {
        qsizetype digits = number;
        for (char& letter : key) {
            letter = letters[digits % count];
            digits /= count;
        }
        if (libplistBucketOf(key) == 0)
            keys.append(key);
    }
    return keys;
}

// An XML list of the items, as many as fit in the bytes, padded with blanks to exactly that many.
inline Shape xmlOfSize(const std::string& name, qint64 bytes, const QByteArray& open,
                       const QList<QByteArray>& items, const QList<QByteArray>& texts,
                       const QByteArray& close) {
    QByteArray file = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n" + open;
    const QByteArray end = close + "\n</plist>\n";
    qsizetype fitted = 0;
    while (fitted < items.size() && file.size() + items[fitted].size() + end.size() <= bytes)
        file.append(items[fitted++]);
    file.append(QByteArray(bytes - file.size() - end.size(), ' ')).append(end);
    return {name, file, texts.first(fitted)};
}

// A dictionary whose keys all fall in one bucket of libplist's hash table, which compares each new key
// with every key already in its bucket.
inline Shape xmlKeysOfOneBucket(const std::string& name, qint64 bytes) {
    const QList<QByteArray> keys = keysOfOneBucket();
    QList<QByteArray> entries;
    for (const QByteArray& key : keys)
        entries.append("<key>" + key + "</key><true/>");
    return xmlOfSize(name, bytes, "<dict>", entries, keys, "</dict>");
}
