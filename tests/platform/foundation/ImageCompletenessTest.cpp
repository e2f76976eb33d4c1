#include <gtest/gtest.h>

#include <QImage>
#include <QtEndian>

#include "platform/foundation/ImageCompleteness.h"
#include "support/EncodedImages.h"

using foundation::ImageCompleteness;

namespace {

bool isWhole(const QByteArray& bytes) {
    return !ImageCompleteness::wholeImageFormat(bytes).isEmpty();
}

// Large enough for a PNG of several IDAT chunks.
const QSize kPatternSize(96, 96);

// A JPEG whose first segment after the start of image holds a thumbnail, a JPEG of its own with its
// own end-of-image marker, as cameras write them.
QByteArray jpegWithAThumbnail() {
    const QByteArray image = encodedImage(kPatternSize, "JPEG");
    const QByteArray payload = QByteArray("Exif\0\0", 6) + encodedImage(QSize(8, 8), "JPEG");
    QByteArray length(2, '\0');
    qToBigEndian<quint16>(quint16(payload.size() + 2), length.data());
    return image.left(2) + "\xff\xe1" + length + payload + image.mid(2);
}

struct EncodedFormatCase {
    const char* name;
    QByteArray (*whole)();
};

void PrintTo(const EncodedFormatCase& format, std::ostream* os) {
    *os << format.name;
}

class ImageCompletenessTest : public testing::TestWithParam<EncodedFormatCase> {};

} // namespace

TEST_P(ImageCompletenessTest, AWholeImageIsWholeAndDecodes) {
    const QByteArray whole = GetParam().whole();

    EXPECT_TRUE(isWhole(whole));
    EXPECT_FALSE(QImage::fromData(whole).isNull());
}

// Some encoders pad a file or append data after its end; decoders pass over it.
TEST_P(ImageCompletenessTest, BytesAfterTheEndAreAllowed) {
    EXPECT_TRUE(isWhole(GetParam().whole() + QByteArray(16, '\0') + "appended"));
}

// Every cut past the signature, among them one right after the thumbnail's end-of-image marker and
// one after a colour whose byte is the GIF trailer's.
TEST_P(ImageCompletenessTest, EveryCutIsCaught) {
    const QByteArray whole = GetParam().whole();
    for (qsizetype kept = 8; kept < whole.size(); ++kept)
        ASSERT_FALSE(isWhole(whole.left(kept))) << kept << " of " << whole.size();
}

INSTANTIATE_TEST_SUITE_P(Formats, ImageCompletenessTest,
                         testing::Values(EncodedFormatCase{"Png",
                                                           [] {
                                                               return encodedImage(kPatternSize, "PNG");
                                                           }},
                                         EncodedFormatCase{"Jpeg",
                                                           [] {
                                                               return encodedImage(kPatternSize, "JPEG");
                                                           }},
                                         EncodedFormatCase{"JpegWithAThumbnail", &jpegWithAThumbnail},
                                         EncodedFormatCase{"Gif",
                                                           [] {
                                                               return kOnePixelGif;
                                                           }},
                                         EncodedFormatCase{"Bmp",
                                                           [] {
                                                               return encodedImage(kPatternSize, "BMP");
                                                           }}),
                         [](const testing::TestParamInfo<EncodedFormatCase>& info) {
                             return std::string(info.param.name);
                         });

// A format whose end cannot be told, and bytes that are no image, are never taken for a whole image;
// nor is a BMP whose header gives a size too small for its headers.
TEST(ImageCompletenessOtherBytesTest, AreNoWholeImage) {
    for (const QByteArray& bytes : {encodedImage(kPatternSize, "PPM"), encodedImage(kPatternSize, "XPM"),
                                    QByteArray("<html>Internal Server Error</html>"), QByteArray(),
                                    QByteArray("BM\x0a\0\0\0", 6) + QByteArray(64, '\0')})
        EXPECT_FALSE(isWhole(bytes)) << bytes.left(16).toStdString();
}

namespace {

constexpr qsizetype kBmpSizeField = 2;
// The file header (14 bytes) and the bitmap header of 40.
constexpr quint32 kBmpHeaders = 54;

QByteArray withBmpSizeField(QByteArray bmp, quint32 size) {
    qToLittleEndian(size, bmp.data() + kBmpSizeField);
    return bmp;
}

// 24-bit rows bottom-up as Qt writes them, 120 bytes each: 3,654 bytes in all.
QByteArray bmp() {
    return encodedImage(QSize(40, 30), "BMP");
}

// Two rows of 4 pixels, in runs of one colour.
const QByteArray kRle8Rows("\x04\x01\x00\x00\x04\x00\x00\x00\x00\x01", 10);

struct BmpEndCase {
    const char* name;
    QByteArray (*bytes)();
    bool whole;
};

void PrintTo(const BmpEndCase& bmpEnd, std::ostream* os) {
    *os << bmpEnd.name;
}

class BmpEndTest : public testing::TestWithParam<BmpEndCase> {};

} // namespace

// A BMP ends where its size field says or where its pixel data ends, whichever is later; a size field
// of 0 says nothing. A whole one decodes.
TEST_P(BmpEndTest, IsTheLaterOfTheSizeFieldAndTheEndOfThePixelData) {
    const QByteArray bytes = GetParam().bytes();
    EXPECT_EQ(isWhole(bytes), GetParam().whole);
    if (GetParam().whole) {
        EXPECT_FALSE(QImage::fromData(bytes).isNull());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Bmps, BmpEndTest,
    testing::Values(
        BmpEndCase{"SizeFieldZero", [] { return withBmpSizeField(bmp(), 0); }, true},
        BmpEndCase{"SizeFieldZeroCut", [] { return withBmpSizeField(bmp(), 0).chopped(1); }, false},
        BmpEndCase{"SizeFieldOfTheHeadersAlone", [] { return withBmpSizeField(bmp(), kBmpHeaders); }, true},
        BmpEndCase{"SizeFieldOfTheHeadersAloneCut",
                   [] { return withBmpSizeField(bmp(), kBmpHeaders).chopped(1); }, false},
        BmpEndCase{"SizeFieldPastThePixelData", [] { return withBmpSizeField(bmp(), bmp().size() + 1); },
                   false},
        BmpEndCase{"TopDown", [] { return topDownBmp(withBmpSizeField(bmp(), kBmpHeaders)); }, true},
        BmpEndCase{
            "TopDownCut",
            [] { return topDownBmp(withBmpSizeField(bmp(), kBmpHeaders)).left(kBmpHeaders + 9 * 120); },
            false},
        BmpEndCase{"RunLengthEncoded", [] { return withBmpSizeField(rle8Bmp(QSize(4, 2), kRle8Rows), 0); },
                   true},
        BmpEndCase{"RunLengthEncodedCut",
                   [] { return withBmpSizeField(rle8Bmp(QSize(4, 2), kRle8Rows), 0).chopped(1); }, false},
        // Nothing tells where such rows end.
        BmpEndCase{"RunLengthEncodedWithoutAnySize",
                   [] {
                       QByteArray bytes = withBmpSizeField(rle8Bmp(QSize(4, 2), kRle8Rows), 0);
                       qToLittleEndian<quint32>(0, bytes.data() + 34);
                       return bytes;
                   },
                   false},
        // Rows whose bytes 64 bits cannot count.
        BmpEndCase{"RowsPastAnyBytes",
                   [] {
                       QByteArray bytes = bmp();
                       qToLittleEndian<qint32>(0x7fffffff, bytes.data() + 18);
                       qToLittleEndian<qint32>(0x7fffffff, bytes.data() + 22);
                       qToLittleEndian<quint16>(0xffff, bytes.data() + 28);
                       return bytes;
                   },
                   false}),
    [](const testing::TestParamInfo<BmpEndCase>& info) { return std::string(info.param.name); });
