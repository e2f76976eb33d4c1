/*
 * Tests ImageView against a local DevServer and the shared DataCache: downloading, storing under a
 * key derived from the URL, reloading from memory or from file, and rejecting unusable replies,
 * spoiled cache files and non-HTTP URLs. Each test starts the server and flushes the cache, then
 * loads an image and spins the event loop until the view shows an image of the expected size and
 * both of ImageView's thread pools are idle. The number of server requests under /media/ shows
 * which layer served a load: memory, file or network. Faults queued on the server before a load
 * simulate bad replies, delays and dropped connections.
 */
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>

#include <gtest/gtest.h>

#include "client/images/DataCache.h"
#include "client/images/ImageView.h"
#include "devserver/DevServer.h"
#include "platform/foundation/NotificationCenter.h"
#include "platform/ui/Application.h"
#include "support/EncodedImages.h"
#include "support/EventLoop.h"
#include "support/TestEnvironment.h"

namespace {

// The size the tests expect for every image the server delivers. A wrongly accepted image of
// another size never satisfies the wait.
const QSize kLogoSize(200, 80);

// The shared cache keeps the Documents folder it was made in, so it is made once for the whole
// program, in a folder that lives until the program ends.
class SharedCacheEnvironment : public testing::Environment {
public:
    void SetUp() override {
        // The TestEnvironment must exist before the first sharedCache call, because the cache
        // keeps the folder it was created in.
        m_environment = std::make_unique<TestEnvironment>();
        DataCache::sharedCache();
    }
    // Runs once, after every test, so the folder stays valid for the whole run.
    void TearDown() override { m_environment.reset(); }

private:
    std::unique_ptr<TestEnvironment> m_environment;
};

// The variable exists only so registration happens during static initialisation. gtest takes
// ownership of the environment.
[[maybe_unused]] testing::Environment* const s_sharedCacheEnvironment =
    testing::AddGlobalTestEnvironment(new SharedCacheEnvironment);

class ImageViewTest : public testing::Test {
protected:
    void SetUp() override {
        // The server must be listening before baseUrl gives anything that mediaUrl can resolve
        // against.
        ASSERT_TRUE(m_server.listen());
        // Runs before each test so that cache state left by earlier tests does not distort this
        // test's request counts.
        DataCache::sharedCache().flushCachePermanent(true);
    }

    QString mediaUrl(const QString& path) const {
        // The "media/" prefix puts every image under the /media/ path that imageRequests counts.
        return m_server.baseUrl().resolved(QUrl(QStringLiteral("media/") + path)).toString();
    }
    int imageRequests() const { return m_server.requestCount(QStringLiteral("/media/")); }
    static QString cacheFileOf(const QString& url) {
        DataCache& cache = DataCache::sharedCache();
        // Uses the same key derivation as the view, so tests can read, delete or plant the exact
        // file a load would use.
        return cache.filePathForCacheKey(DataCache::cacheKeyForString(url));
    }

    // Both pools must be idle before files or request counts are checked. Otherwise a cache read
    // or download still in flight could change them after the check.
    static bool poolsAreIdle() {
        return ImageView::sharedLoadFromCacheQueue().activeThreadCount() == 0 &&
               ImageView::sharedLoadQueue().activeThreadCount() == 0;
    }
    // Loads and waits until the view shows an image of the size.
    static bool loadAndWait(ImageView& view, const QString& url, const QSize& size) {
        view.loadNonHighResImageFromUrl(url);
        // Succeeds only when both conditions hold, so a view briefly showing an image of the wrong
        // size does not end the wait.
        return processEventsUntil([&] { return view.image().toImage().size() == size && poolsAreIdle(); });
    }
    static bool waitUntilSpinnerStops(ImageView& view) {
        return processEventsUntil([&] { return !view.spinner()->isAnimating() && poolsAreIdle(); });
    }

    TestEnvironment m_environment;
    devserver::DevServer m_server;
    // The 100 by 40 frame puts the spinner's center at (50, 20), which one test checks after
    // layout.
    ImageView m_view{QRectF(0, 0, 100, 40)};
};

} // namespace

TEST_F(ImageViewTest, DownloadsShowsAndStoresTheImageUnderTheMd5OfItsUrl) {
    const QString url = mediaUrl(QStringLiteral("logos/acme.png"));
    bool imageWasSet = false;
    // The action records whether an image was already set when it ran, not merely that it ran.
    m_view.setLoadedAction([&] { imageWasSet = !m_view.image().isNull(); });

    ASSERT_TRUE(loadAndWait(m_view, url, kLogoSize));
    EXPECT_TRUE(imageWasSet);
    EXPECT_EQ(m_view.imageUrl(), QUrl(url));
    QFile file(cacheFileOf(url));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The stored bytes must decode to the logo size, so the file holds the downloaded image
    // itself.
    EXPECT_EQ(QImage::fromData(file.readAll()).size(), kLogoSize);
}

struct ReloadCase {
    const char* name;
    // Whether the cache file is deleted after the first load.
    bool removeFile;
    // Whether a memory warning is posted, which is expected to drop images held in memory.
    bool memoryWarning;
    // The expected total of /media/ requests after both loads.
    int requests;
};

class ImageReloadTest : public ImageViewTest, public testing::WithParamInterface<ReloadCase> {};

// FromMemory: the file is gone, but memory still serves the image, so there is 1 request.
// FromFileAfterMemoryWarning: memory is cleared and the file serves it, so there is 1 request.
// DownloadedWhenBothAreGone: neither layer can serve, so there are 2.
TEST_P(ImageReloadTest, ASecondLoadComesFromMemoryOrElseFromTheFile) {
    const QString url = mediaUrl(QStringLiteral("logos/reload.png"));
    ASSERT_TRUE(loadAndWait(m_view, url, kLogoSize));
    if (GetParam().removeFile)
        QFile::remove(cacheFileOf(url));
    if (GetParam().memoryWarning)
        foundation::NotificationCenter::defaultCenter().post(
            ui::kApplicationDidReceiveMemoryWarningNotification);

    // A separate view, so the first view's own image cannot satisfy the wait.
    ImageView second;
    ASSERT_TRUE(loadAndWait(second, url, kLogoSize));
    EXPECT_EQ(imageRequests(), GetParam().requests);
}

INSTANTIATE_TEST_SUITE_P(Layers, ImageReloadTest,
                         testing::Values(ReloadCase{"FromMemory", true, false, 1},
                                         ReloadCase{"FromFileAfterMemoryWarning", false, true, 1},
                                         ReloadCase{"DownloadedWhenBothAreGone", true, true, 2}),
                         [](const testing::TestParamInfo<ReloadCase>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(ImageViewTest, WithoutCacheWritesShowsTheImageButStoresNothing) {
    const QString url = mediaUrl(QStringLiteral("logos/uncached.png"));
    m_view.setCacheWriteEnabled(false);
    ASSERT_TRUE(loadAndWait(m_view, url, kLogoSize));
    // No file is written while cache writes are disabled.
    EXPECT_FALSE(QFile::exists(cacheFileOf(url)));

    ImageView second;
    ASSERT_TRUE(loadAndWait(second, url, kLogoSize));
    // Two requests show that the memory layer did not serve the second view either.
    EXPECT_EQ(imageRequests(), 2);
}

struct UnusableReplyCase {
    const char* name;
    // A function rather than a value, so the Fault, and any encoded image inside it, is built only
    // when the test runs.
    devserver::Fault (*fault)();
    // Whether the view ends with no image. Error statuses keep the previous image, while a
    // successful reply with an unusable body clears it.
    bool clearsImage;
};

// Gives gtest the case name to print instead of the struct's raw bytes.
void PrintTo(const UnusableReplyCase& reply, std::ostream* os) {
    *os << reply.name;
}

class UnusableImageReplyTest : public ImageViewTest, public testing::WithParamInterface<UnusableReplyCase> {};

// An error page, a body that is no image, an image cut short or one larger than a picture may be
// must not stand in for the image for good; an image cut short or too large is not shown either.
TEST_P(UnusableImageReplyTest, IsNotStoredSoTheImageIsFetchedAgain) {
    // Giving the view an image first lets the test see whether the failed load keeps or clears it.
    ASSERT_TRUE(loadAndWait(m_view, mediaUrl(QStringLiteral("logos/first.png")), kLogoSize));
    const QString url = mediaUrl(QStringLiteral("logos/second.png"));
    m_server.pushFault(GetParam().fault());
    m_view.setLoadingIndicatorEnabled(true);
    m_view.loadNonHighResImageFromUrl(url);

    ASSERT_TRUE(waitUntilSpinnerStops(m_view));
    EXPECT_EQ(m_view.image().isNull(), GetParam().clearsImage);
    EXPECT_FALSE(QFile::exists(cacheFileOf(url)));
    ImageView second;
    ASSERT_TRUE(loadAndWait(second, url, kLogoSize));
    // Three requests: first.png, the faulty reply for second.png, and the retry by the second
    // view, since nothing was stored.
    EXPECT_EQ(imageRequests(), 3);
}

devserver::Fault withBody(const QByteArray& body) {
    // Only the body is set. Every other Fault field keeps its default.
    return {.body = body};
}

INSTANTIATE_TEST_SUITE_P(
    Replies, UnusableImageReplyTest,
    testing::Values(
        UnusableReplyCase{"NotFound", [] { return devserver::Fault{.status = 404}; }, false},
        UnusableReplyCase{"ServerError", [] { return devserver::Fault{.status = 500}; }, false},
        UnusableReplyCase{"OkButNoImage", [] { return withBody("<html></html>"); }, true},
        UnusableReplyCase{"JpegCutAfterAGoodChunk",
                          [] { return cutAfterAGoodChunk(encodedImage(kLogoSize, "JPEG")); }, true},
        UnusableReplyCase{"JpegWithoutItsEnd",
                          [] { return withBody(encodedImage(kLogoSize, "JPEG").chopped(2)); }, true},
        UnusableReplyCase{"PngWithoutItsEnd",
                          [] { return withBody(encodedImage(kLogoSize, "PNG").chopped(4)); }, true},
        UnusableReplyCase{"GifWithoutItsTrailer", [] { return withBody(kOnePixelGif.chopped(1)); }, true},
        UnusableReplyCase{"BmpCutAfterAGoodChunk",
                          [] { return cutAfterAGoodChunk(encodedImage(kLogoSize, "BMP")); }, true},
        UnusableReplyCase{"HostileBmp", [] { return withBody(hostileBmp()); }, true},
        UnusableReplyCase{"Png8000By4000", [] { return withBody(honestLargePng()); }, true}),
    [](const testing::TestParamInfo<UnusableReplyCase>& info) { return std::string(info.param.name); });

// Bytes planted in the cache file before the first load of the URL.
struct SpoiledFileCase {
    const char* name;
    QByteArray (*content)();
};

void PrintTo(const SpoiledFileCase& spoiled, std::ostream* os) {
    *os << spoiled.name;
}

class SpoiledCacheFileTest : public ImageViewTest, public testing::WithParamInterface<SpoiledFileCase> {};

TEST_P(SpoiledCacheFileTest, IsRemovedAndTheImageFetchedAgain) {
    const QString url = mediaUrl(QStringLiteral("logos/spoiled.png"));
    QFile spoiled(cacheFileOf(url));
    // The file is planted at exactly the path the view will look up, so the view finds it before
    // going to the network.
    ASSERT_TRUE(spoiled.open(QIODevice::WriteOnly));
    spoiled.write(GetParam().content());
    spoiled.close();

    ASSERT_TRUE(loadAndWait(m_view, url, kLogoSize));
    // One request, and later a stored file that decodes to the logo size, show that the planted
    // file was rejected, the image was downloaded, and the new image replaced the file.
    EXPECT_EQ(imageRequests(), 1);
    QFile stored(cacheFileOf(url));
    ASSERT_TRUE(stored.open(QIODevice::ReadOnly));
    EXPECT_EQ(QImage::fromData(stored.readAll()).size(), kLogoSize);
}

// A file cut short stands for what an earlier version stored of a reply cut in transit; a picture
// larger than a picture may be, for a file put there by another hand.
INSTANTIATE_TEST_SUITE_P(
    Files, SpoiledCacheFileTest,
    testing::Values(SpoiledFileCase{"NoImage",
                                    [] {
                                        return QByteArray("<html>Internal Server Error</html>");
                                    }},
                    SpoiledFileCase{"JpegCutShort",
                                    [] {
                                        // At 120 by 48, an image wrongly decoded from the planted
                                        // file would never match kLogoSize, so the wait would
                                        // fail.
                                        const QByteArray jpeg = encodedImage(QSize(120, 48), "JPEG");
                                        // Keeps the first half of the encoded bytes.
                                        return jpeg.left(jpeg.size() / 2);
                                    }},
                    SpoiledFileCase{"BmpCutShort",
                                    [] {
                                        const QByteArray bmp = encodedImage(QSize(120, 48), "BMP");
                                        return bmp.left(bmp.size() / 2);
                                    }},
                    SpoiledFileCase{"HostileBmp", &hostileBmp},
                    SpoiledFileCase{"Png8000By4000", &honestLargePng}),
    [](const testing::TestParamInfo<SpoiledFileCase>& info) { return std::string(info.param.name); });

TEST_F(ImageViewTest, AFailedDownloadKeepsTheImageAndStopsTheSpinner) {
    m_view.setLoadingIndicatorEnabled(true);
    ASSERT_TRUE(loadAndWait(m_view, mediaUrl(QStringLiteral("logos/kept.png")), kLogoSize));
    // The fault is limited to /media/photos, so the kept image under /media/logos is not affected.
    m_server.pushFault({.dropConnection = true, .pathPrefix = QStringLiteral("/media/photos")});
    m_view.loadNonHighResImageFromUrl(mediaUrl(QStringLiteral("photos/lost.png")));
    // The spinner is already running right after the call, before any events are processed.
    EXPECT_TRUE(m_view.spinner()->isAnimating());

    ASSERT_TRUE(waitUntilSpinnerStops(m_view));
    EXPECT_EQ(m_view.image().toImage().size(), kLogoSize);
    // Forces layout so the spinner's center reflects the 100 by 40 frame: (50, 20).
    m_view.layoutIfNeeded();
    EXPECT_EQ(m_view.spinner()->center(), QPointF(50, 20));
}

class UnsafeUrlTest : public ImageViewTest, public testing::WithParamInterface<const char*> {};

// A PNG is written both to bytes and to a real file, so the file: and data: URLs would point at a
// valid image if they were fetched. The FILE, PNG and SERVER placeholders in each case are
// replaced with real values.
TEST_P(UnsafeUrlTest, OnlyHttpAndHttpsUrlsAreFetched) {
    QImage png(kLogoSize, QImage::Format_RGB32);
    png.fill(Qt::red);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    png.save(&buffer, "PNG");
    const QString file = m_environment.path(QStringLiteral("local.png"));
    png.save(file);
    const QString url = QString::fromUtf8(GetParam())
                            .replace(QStringLiteral("FILE"), file)
                            .replace(QStringLiteral("PNG"), QString::fromLatin1(bytes.toBase64()))
                            .replace(QStringLiteral("SERVER"), m_server.baseUrl().authority());
    m_view.setLoadingIndicatorEnabled(true);

    m_view.loadNonHighResImageFromUrl(url);
    // Nothing is expected to happen, so the test waits a fixed time instead of waiting for a
    // condition.
    processEventsFor(50);

    EXPECT_FALSE(m_view.spinner()->isAnimating());
    EXPECT_TRUE(m_view.image().isNull());
    // The server received no request at all, not even for the ftp case that names the server's own
    // authority.
    EXPECT_EQ(m_server.requests().size(), 0);
}

INSTANTIATE_TEST_SUITE_P(Urls, UnsafeUrlTest,
                         testing::Values("file://FILE", "data:image/png;base64,PNG",
                                         "ftp://SERVER/media/logos/a.png", "http:///media/logos/a.png", "",
                                         "not a url"));

struct SecondLoadCase {
    const char* name;
    // Whether the second URL is already cached, so the second load takes the cache path instead of
    // the network.
    bool secondIsCached;
};

class SecondLoadTest : public ImageViewTest, public testing::WithParamInterface<SecondLoadCase> {};

// The first download is held up so that it ends last; it must not replace the second image.
TEST_P(SecondLoadTest, ASecondLoadOnTheSameViewCancelsTheFirst) {
    const QString first = mediaUrl(QStringLiteral("photos/first.png"));
    const QString second = mediaUrl(QStringLiteral("logos/second.png"));
    if (GetParam().secondIsCached) {
        // Uses another view to put the second image into the cache without touching m_view.
        ImageView other;
        ASSERT_TRUE(loadAndWait(other, second, kLogoSize));
    }
    // Delays the headers of the /media/photos reply so the first download ends after the second
    // load has finished.
    m_server.pushFault({.headerDelayMs = 300, .pathPrefix = QStringLiteral("/media/photos")});

    m_view.loadNonHighResImageFromUrl(first);
    // Waits until the first request reaches the server, so it is truly in flight when the second
    // load starts.
    processEventsUntil([&] { return m_server.requestCount(QStringLiteral("/media/photos")) == 1; });
    ASSERT_TRUE(loadAndWait(m_view, second, kLogoSize));
    processEventsFor(20);

    EXPECT_EQ(m_view.image().toImage().size(), kLogoSize);
    EXPECT_EQ(m_view.imageUrl(), QUrl(second));
    // The superseded download leaves no file behind.
    EXPECT_FALSE(QFile::exists(cacheFileOf(first)));
}

INSTANTIATE_TEST_SUITE_P(Loads, SecondLoadTest,
                         testing::Values(SecondLoadCase{"SecondDownloaded", false},
                                         SecondLoadCase{"SecondFromCache", true}),
                         [](const testing::TestParamInfo<SecondLoadCase>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(ImageViewTest, AViewThatGoesAwayDuringItsDownloadIsLeftAlone) {
    auto* view = new ImageView;
    view->loadNonHighResImageFromUrl(mediaUrl(QStringLiteral("photos/gone.png")));
    processEventsUntil([&] { return m_server.requestCount(QStringLiteral("/media/photos")) == 1; });
    // The view is destroyed while its request is still open on the server.
    delete view;

    // Passes if the pools become idle and the extra event processing runs without touching the
    // deleted view.
    EXPECT_TRUE(processEventsUntil(poolsAreIdle));
    processEventsFor(20);
}
