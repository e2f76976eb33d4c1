/*
 * Checks that ImageDecoder::decode gives an image only when the picture's header keeps within a
 * Bound on side and pixel count. It must also refuse input whose decoding would cost more than
 * that header admits, such as a large GIF screen, many progressive scans or PNG data running past
 * the last row. A refusal is a null image of size 0 by 0. Compressed PNG text chunks are left out
 * of decoded images. decodeInBackground must hand its result to the GUI thread, or hand nothing
 * once its context object is gone.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include <QCoreApplication>
#include <QImage>
#include <QThread>

#include "platform/ui/ImageDecoder.h"
#include "support/EncodedImages.h"
#include "support/EventLoop.h"
#include "support/HeldThreadPool.h"

using ui::ImageDecoder;

namespace {

// What a refused picture gives: a null image.
const QSize kRefused(0, 0);
// As small as a map tile.
constexpr ImageDecoder::Bound kTileSized{.side = 256, .pixels = 256 * 256};

struct DecodeCase {
    const char* name;
    // A captureless lambda or function called inside the test, so the encoded bytes are made when
    // the case runs.
    QByteArray (*bytes)();
    ImageDecoder::Bound bound;
    QSize decoded;
};

// Prints a case by its name instead of its bytes.
void PrintTo(const DecodeCase& decode, std::ostream* os) {
    *os << decode.name;
}

class ImageDecoderTest : public testing::TestWithParam<DecodeCase> {};

} // namespace

TEST_P(ImageDecoderTest, DecodesOnlyAPictureWhoseHeaderKeepsWithinTheBound) {
    EXPECT_EQ(ImageDecoder::decode(GetParam().bytes(), GetParam().bound).size(), GetParam().decoded);
}

// The first four cases pin down kPictureBound: 4096 by 2048 passes, a 4097th column or row fails
// on side, and 4096 by 2049 fails on pixel count though both sides fit. Against kTileSized, 512 by
// 512 fails on side, and a 1 by 1 GIF frame fails for its 2100 by 2100 screen. kMostJpegScans
// scans pass and one more fails. Extra PNG data of 8 << 20 bytes past the row fails, while none
// passes.
INSTANTIATE_TEST_SUITE_P(
    Pictures, ImageDecoderTest,
    testing::Values(
        DecodeCase{"AtThePictureBound", [] { return oneColourPng(QSize(4096, 2048)); },
                   ImageDecoder::kPictureBound, QSize(4096, 2048)},
        DecodeCase{"WiderThanThePictureBound", [] { return oneColourPng(QSize(4097, 1)); },
                   ImageDecoder::kPictureBound, kRefused},
        DecodeCase{"TallerThanThePictureBound", [] { return oneColourPng(QSize(1, 4097)); },
                   ImageDecoder::kPictureBound, kRefused},
        DecodeCase{"OfMorePixelsThanThePictureBound", [] { return oneColourPng(QSize(4096, 2049)); },
                   ImageDecoder::kPictureBound, kRefused},
        // What replies brought: an honest PNG of a few kilobytes, a BMP and a JPEG of a few dozen and
        // hundred.
        DecodeCase{"Png8000By4000", &honestLargePng, ImageDecoder::kPictureBound, kRefused},
        DecodeCase{"HostileBmp", &hostileBmp, ImageDecoder::kPictureBound, kRefused},
        DecodeCase{"JpegClaiming8000By4000", [] { return jpegClaiming(QSize(8000, 4000)); },
                   ImageDecoder::kPictureBound, kRefused},
        DecodeCase{"Jpeg", [] { return encodedImage(QSize(16, 16), "JPEG"); }, kTileSized, QSize(16, 16)},
        DecodeCase{"Gif", [] { return kOnePixelGif; }, kTileSized, QSize(1, 1)},
        // Qt gives the frame's size, yet makes an image of the screen's.
        DecodeCase{"GifOnAScreenBeyondTheBound", [] { return onePixelGifOnAScreenOf(QSize(2100, 2100)); },
                   kTileSized, kRefused},
        DecodeCase{"RunLengthEncodedBmp",
                   [] { return rle8Bmp(QSize(4, 1), QByteArray("\x04\x01\x00\x01", 4)); }, kTileSized,
                   QSize(4, 1)},
        // Its height is negative in the header.
        DecodeCase{"TopDownBmp", [] { return topDownBmp(encodedImage(QSize(8, 4), "BMP")); }, kTileSized,
                   QSize(8, 4)},
        DecodeCase{"TileOfDoubleSize", [] { return encodedImage(QSize(512, 512), "PNG"); }, kTileSized,
                   kRefused},
        // Each scan is a pass over the whole picture, however few its bytes.
        DecodeCase{"JpegOfTheMostScans",
                   [] { return progressiveJpegOfScans(QSize(64, 64), ImageDecoder::kMostJpegScans); },
                   kTileSized, QSize(64, 64)},
        DecodeCase{"JpegOfOneScanMore",
                   [] { return progressiveJpegOfScans(QSize(64, 64), ImageDecoder::kMostJpegScans + 1); },
                   kTileSized, kRefused},
        // libpng inflates the data past the last row too, and throws it away.
        DecodeCase{"PngWhoseDataGoesOnPastItsRows", [] { return onePixelPngWithDataPastItsRow(8 << 20); },
                   kTileSized, kRefused},
        DecodeCase{"PngWhoseDataEndsWithItsRows", [] { return onePixelPngWithDataPastItsRow(0); }, kTileSized,
                   QSize(1, 1)},
        DecodeCase{"InterlacedPng", &interlacedPng, kTileSized, QSize(3, 3)},
        DecodeCase{"PngOfSixteenBitsAChannel",
                   [] {
                       // RGBA64 makes the saved PNG use sixteen bits a channel, and the decoder
                       // must still give its 5 by 3 size.
                       QImage image(QSize(5, 3), QImage::Format_RGBA64);
                       image.fill(Qt::blue);
                       return savedAs(image, "PNG");
                   },
                   kTileSized, QSize(5, 3)},
        // Its end is there, but no frame header to tell its size.
        DecodeCase{"JpegWithoutAFrame", [] { return QByteArray("\xff\xd8\xff\xd9"); }, kTileSized, kRefused}),
    [](const testing::TestParamInfo<DecodeCase>& info) { return std::string(info.param.name); });

namespace {

// The chunk type the PNG is expected to carry, and the 2000-character text written into it.
struct CompressedTextCase {
    const char* chunk;
    QString text;
};

void PrintTo(const CompressedTextCase& text, std::ostream* os) {
    *os << text.chunk;
}

class CompressedPngTextTest : public testing::TestWithParam<CompressedTextCase> {};

} // namespace

// Inflating it is work the app has no use for.
TEST_P(CompressedPngTextTest, IsLeftOut) {
    const QByteArray png = pngWithText(GetParam().text);
    // Guards the case itself: the encoded bytes must hold the named chunk, or the checks below
    // would prove nothing about it.
    ASSERT_TRUE(png.contains(GetParam().chunk));

    const QImage image = ImageDecoder::decode(png, kTileSized);

    // The picture itself still decodes; only its text is gone.
    EXPECT_EQ(image.size(), QSize(8, 8));
    EXPECT_EQ(image.textKeys(), QStringList());
}

INSTANTIATE_TEST_SUITE_P(Chunks, CompressedPngTextTest,
                         testing::Values(CompressedTextCase{"zTXt", QString(2000, QLatin1Char('a'))},
                                         CompressedTextCase{"iTXt", QString(2000, QChar(0x0151))}),
                         [](const testing::TestParamInfo<CompressedTextCase>& info) {
                             return std::string(info.param.chunk);
                         });

TEST(ImageDecoderInBackgroundTest, HandsThePictureToTheGuiThread) {
    QObject context;
    std::optional<QImage> decoded;
    QThread* thread = nullptr;

    // The callback records the image and the thread it ran on, and processEventsUntil must report
    // that the image arrived.
    ImageDecoder::decodeInBackground(encodedImage(QSize(16, 16), "PNG"), kTileSized, &context,
                                     [&](const QImage& image) {
                                         decoded = image;
                                         thread = QThread::currentThread();
                                     });

    ASSERT_TRUE(processEventsUntil([&] { return decoded.has_value(); }));
    EXPECT_EQ(decoded->size(), QSize(16, 16));
    // It must be the application's main thread, not a worker.
    EXPECT_EQ(thread, QCoreApplication::instance()->thread());
}

TEST(ImageDecoderInBackgroundTest, HandsNothingOnceTheContextIsGone) {
    bool handed = false;
    {
        const HeldThreadPool held(ImageDecoder::backgroundQueue());
        // context is declared after held, so the block's end destroys context first and only then
        // destroys held.
        auto context = std::make_unique<QObject>();
        ImageDecoder::decodeInBackground(encodedImage(QSize(16, 16), "PNG"), kTileSized, context.get(),
                                         [&handed](const QImage&) { handed = true; });
    }

    // Once the outstanding decodes have run, the callback must not have been called for the
    // destroyed context.
    finishPictureDecodes();
    EXPECT_FALSE(handed);
}
