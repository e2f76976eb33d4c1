#pragma once

// The process-wide byte cache of downloaded images: a memory table in front of files in the
// Documents folder's "data-cache", each named by the MD5 of the URL it was downloaded from. It
// stores raw bytes and knows nothing of images. Nothing expires; a memory warning empties the
// memory table. Safe from any thread: one lock guards the table and the files.

#include <optional>

#include <QByteArray>
#include <QHash>
#include <QObject>
#include <QString>
#include <QUrl>

class DataCache : public QObject {
    Q_OBJECT

public:
    // Creates the cache directory under the current Documents folder when it is missing, and removes
    // what writes of its files that were killed midway left there.
    DataCache();
    ~DataCache() override;

    static DataCache& sharedCache();

    // The MD5 digest of the text's UTF-8 bytes as 32 lower-case hexadecimal digits.
    static QString cacheKeyForString(const QString& text);

    QString diskCachePath() const { return m_diskCachePath; }
    QString filePathForCacheKey(const QString& key) const;

    // The bytes cached under the URL, from memory or else from the file (then kept in memory too).
    std::optional<QByteArray> dataForUrl(const QUrl& url);
    // Keeps the bytes in memory and in the URL's file; empty bytes are not stored.
    void cacheData(const QByteArray& data, const QUrl& url);
    // Forgets the bytes cached under the URL, in memory and on disk.
    void removeDataForUrl(const QUrl& url);
    // Empties the memory table, and removes every cache file too when permanent.
    void flushCachePermanent(bool permanent);

private:
    std::optional<QByteArray> dataForKey(const QString& text);
    void cacheData(const QByteArray& data, const QString& text);
    std::optional<QByteArray> readDataFromFileUsingCacheKey(const QString& key) const;
    void writeData(const QByteArray& data, const QString& key) const;
    void flushMemory();
    void flushFiles();
    void registerForMemoryWarnings();
    void lowMemoryWarning();

    QString m_diskCachePath;
    QHash<QString, QByteArray> m_cache;
};
