#include "DataCache.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QMutex>
#include <QMutexLocker>

#include "platform/foundation/FileSystem.h"
#include "platform/foundation/MainQueue.h"
#include "platform/foundation/NotificationCenter.h"
#include "platform/foundation/StoredFile.h"
#include "platform/foundation/TransferLimits.h"
#include "platform/ui/Application.h"

namespace {

const QString kCacheDirectory = QStringLiteral("data-cache");
// The cache keys: MD5 digests in lower-case hexadecimal.
const QString kCacheFileName = QStringLiteral("[0-9a-f]{32}");

// Guards the shared instance's creation, every memory table and the files. Not recursive: the
// operations by key run under it and do not take it again.
QMutex s_lock;

} // namespace

DataCache::DataCache()
    : m_diskCachePath(foundation::FileSystem::documentsPath(kCacheDirectory)) {
    QDir().mkpath(m_diskCachePath);
    foundation::FileSystem::removeInterruptedWrites(m_diskCachePath, kCacheFileName);
    registerForMemoryWarnings();
}

DataCache::~DataCache() {
    foundation::NotificationCenter::defaultCenter().removeObserver(this);
}

DataCache& DataCache::sharedCache() {
    QMutexLocker lock(&s_lock);
    static DataCache* const instance = new DataCache;
    return *instance;
}

QString DataCache::cacheKeyForString(const QString& text) {
    return QString::fromLatin1(QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Md5).toHex());
}

QString DataCache::filePathForCacheKey(const QString& key) const {
    return QDir(m_diskCachePath).filePath(key);
}

std::optional<QByteArray> DataCache::dataForUrl(const QUrl& url) {
    QMutexLocker lock(&s_lock);
    return dataForKey(url.toString(QUrl::FullyEncoded));
}

void DataCache::cacheData(const QByteArray& data, const QUrl& url) {
    if (data.isEmpty())
        return;
    QMutexLocker lock(&s_lock);
    cacheData(data, url.toString(QUrl::FullyEncoded));
}

void DataCache::removeDataForUrl(const QUrl& url) {
    QMutexLocker lock(&s_lock);
    const QString key = cacheKeyForString(url.toString(QUrl::FullyEncoded));
    m_cache.remove(key);
    QFile::remove(filePathForCacheKey(key));
}

void DataCache::flushCachePermanent(bool permanent) {
    QMutexLocker lock(&s_lock);
    if (permanent)
        flushFiles();
    flushMemory();
}

std::optional<QByteArray> DataCache::dataForKey(const QString& text) {
    const QString key = cacheKeyForString(text);
    if (const auto found = m_cache.constFind(key); found != m_cache.cend())
        return *found;
    std::optional<QByteArray> data = readDataFromFileUsingCacheKey(key);
    if (data)
        m_cache.insert(key, *data);
    return data;
}

void DataCache::cacheData(const QByteArray& data, const QString& text) {
    if (data.isEmpty() || text.isEmpty())
        return;
    const QString key = cacheKeyForString(text);
    m_cache.insert(key, data);
    writeData(data, key);
}

// No file holds more than a download may bring; one that does, or is no file, is moved aside.
std::optional<QByteArray> DataCache::readDataFromFileUsingCacheKey(const QString& key) const {
    foundation::StoredFile file(filePathForCacheKey(key), foundation::TransferLimits::kMaxBodyBytes,
                                QStringLiteral("Image cache file"));
    std::optional<QByteArray> data = file.read();
    if (!data || data->isEmpty())
        return std::nullopt;
    return data;
}

// The file is replaced in one step; when that fails the bytes stay in memory only.
void DataCache::writeData(const QByteArray& data, const QString& key) const {
    foundation::FileSystem::writeAtomically(filePathForCacheKey(key), data);
}

void DataCache::flushMemory() {
    m_cache.clear();
}

void DataCache::flushFiles() {
    const QDir directory(m_diskCachePath);
    const QStringList items =
        directory.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QString& item : items) {
        const QString path = directory.filePath(item);
        if (!QFile::remove(path))
            QDir(path).removeRecursively();
    }
}

// Notifications are delivered on the GUI thread, so a cache made elsewhere moves there first.
void DataCache::registerForMemoryWarnings() {
    if (foundation::MainQueue::isMainThread()) {
        foundation::NotificationCenter::defaultCenter().addObserver(
            this, ui::kApplicationDidReceiveMemoryWarningNotification,
            [this](const QVariantMap&) { lowMemoryWarning(); });
        return;
    }
    moveToThread(QCoreApplication::instance()->thread());
    foundation::MainQueue::async(this, [this] { registerForMemoryWarnings(); });
}

void DataCache::lowMemoryWarning() {
    QMutexLocker lock(&s_lock);
    flushMemory();
}
