/*
 * Checks FontCollection::substituteToAppMainFont: a label gets the collection's face for its
 * font's weight but keeps its own size. The fixture builds a collection from the app's regular,
 * bold and semi-bold faces at 17. Each parameter row makes the label's starting font and names the
 * face it expects. The rows cover the app's own faces, other families at bold, extra bold and
 * light weights, and a font sized in points rather than pixels. Family and weight are compared
 * with the chosen face, and pixel and point size with the label's original font.
 */
#include <gtest/gtest.h>

#include "app/style/FontCollection.h"
#include "app/style/FontFactory.h"
#include "platform/ui/Label.h"

namespace {

// Which of the collection's three faces a row expects.
enum class Face { Regular, Bold, SemiBold };

// Builds a font of any family at a given weight and pixel size, for rows whose family is not one
// of the app's faces.
QFont fontWithWeight(const char* family, QFont::Weight weight, int pixelSize) {
    QFont font(QString::fromLatin1(family));
    font.setWeight(weight);
    font.setPixelSize(pixelSize);
    return font;
}

struct SubstitutionCase {
    const char* name;
    QFont (*labelFont)(); // made once the application runs
    Face face;
};

class SubstituteToAppMainFontTest : public testing::TestWithParam<SubstitutionCase> {
protected:
    // The app's faces at the launch size; only the face is taken from them.
    const FontCollection collection{FontFactory::font_OpenSansRegularWithSize(17),
                                    FontFactory::font_OpenSansBoldWithSize(17),
                                    FontFactory::font_OpenSansSemiBoldWithSize(17)};

    // Maps a row's Face to the matching collection accessor. Regular is served by the default
    // branch.
    QFont faceFont(Face face) const {
        switch (face) {
        case Face::Bold:
            return collection.boldFont();
        case Face::SemiBold:
            return collection.semiBoldFont();
        default:
            return collection.regularFont();
        }
    }
};

TEST_P(SubstituteToAppMainFontTest, LabelTakesTheAppFaceOfItsWeightAtItsOwnSize) {
    const SubstitutionCase& c = GetParam();
    const QFont labelFont = c.labelFont();
    ui::Label label;
    label.setFont(labelFont);

    collection.substituteToAppMainFont(label);

    const QFont expected = faceFont(c.face);
    EXPECT_EQ(label.font().family(), expected.family());
    EXPECT_EQ(label.font().weight(), expected.weight());
    // Both sizes are compared because Qt reports pointSizeF as -1 for a pixel-sized font and
    // pixelSize as -1 for a point-sized one. The label must keep whichever unit it started with.
    EXPECT_EQ(label.font().pixelSize(), labelFont.pixelSize());
    EXPECT_EQ(label.font().pointSizeF(), labelFont.pointSizeF());
}

// In these rows ExtraBold takes the bold face and Light the regular face. The point-sized row has
// QFont's default weight and expects the regular face.
INSTANTIATE_TEST_SUITE_P(
    Faces, SubstituteToAppMainFontTest,
    testing::Values(
        SubstitutionCase{"appSemiBold", [] { return FontFactory::font_OpenSansSemiBoldWithSize(13); },
                         Face::SemiBold},
        SubstitutionCase{"appBold", [] { return FontFactory::font_OpenSansBoldWithSize(20); }, Face::Bold},
        SubstitutionCase{"appRegular", [] { return FontFactory::font_OpenSansRegularWithSize(11); },
                         Face::Regular},
        SubstitutionCase{"otherFamilyBold",
                         [] { return fontWithWeight("Open Sans Condensed", QFont::Bold, 15); }, Face::Bold},
        SubstitutionCase{"otherFamilyExtraBold",
                         [] { return fontWithWeight("Open Sans Extrabold", QFont::ExtraBold, 15); },
                         Face::Bold},
        SubstitutionCase{"otherFamilyLight",
                         [] { return fontWithWeight("Open Sans Light", QFont::Light, 9); }, Face::Regular},
        SubstitutionCase{"pointSized", [] { return QFont(QStringLiteral("Open Sans"), 12); }, Face::Regular}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
