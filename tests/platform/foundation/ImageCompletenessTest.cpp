#include <gtest/gtest.h>

#include <QImage>
#include <QtEndian>

#include "platform/foundation/ImageCompleteness.h"
#include "support/EncodedImages.h"

using foundation::ImageCompleteness;

namespace {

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

    EXPECT_TRUE(ImageCompleteness::isWhole(whole));
    EXPECT_FALSE(QImage::fromData(whole).isNull());
}

// Some encoders pad a file or append data after its end; decoders pass over it.
TEST_P(ImageCompletenessTest, BytesAfterTheEndAreAllowed) {
    EXPECT_TRUE(ImageCompleteness::isWhole(GetParam().whole() + QByteArray(16, '\0') + "appended"));
}

// Every cut past the signature, among them one right after the thumbnail's end-of-image marker and
// one after a colour whose byte is the GIF trailer's.
TEST_P(ImageCompletenessTest, EveryCutIsCaught) {
    const QByteArray whole = GetParam().whole();
    for (qsizetype kept = 8; kept < whole.size(); ++kept)
        ASSERT_FALSE(ImageCompleteness::isWhole(whole.left(kept))) << kept << " of " << whole.size();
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
        EXPECT_FALSE(ImageCompleteness::isWhole(bytes)) << bytes.left(16).toStdString();
}
