/*
 * Tests the view helpers in QVView, QVLayoutUtilities and QVImage. containerForView wraps a view
 * in a new parent with margins. debugDescription formats a view's class, frame and label text.
 * loadFromNibNamed builds a new view from a builder registered under a name. constrainLabel fits a
 * wrapping label to a width, and stripExtension cuts an image name down to its base.
 */
#include <gtest/gtest.h>

#include "lib/QVImage.h"
#include "lib/QVLayoutUtilities.h"
#include "lib/QVView.h"
#include "platform/ui/Label.h"
#include "platform/ui/NibRegistry.h"

TEST(QVViewTest, ContainerAddsTheMarginsAroundTheView) {
    auto* view = new ui::View(QRectF(30, 40, 100, 50));
    // The container is 100 + 2 + 4 = 106 wide and 50 + 1 + 3 = 54 high, and the view sits at (4,
    // 1), so the margins are top 1, right 2, bottom 3 and left 4.
    std::unique_ptr<ui::View> container(QVView::containerForView(view, 1, 2, 3, 4));
    EXPECT_EQ(container->frame(), QRectF(0, 0, 106, 54));
    EXPECT_EQ(view->frame(), QRectF(4, 1, 100, 50));
    EXPECT_EQ(view->parentWidget(), container.get());
}

TEST(QVViewTest, DescriptionNamesClassFrameAndLabelText) {
    ui::Label label(QRectF(1, 2.34, 30, 40));
    label.setText(QStringLiteral("Oslo"));
    // Frame values are printed to one decimal, so 2.34 becomes 2.3, and the text begins with a
    // space.
    EXPECT_EQ(QVView::debugDescription(&label),
              QStringLiteral(" ui::Label @x=1.0,y=2.3 w=30.0 h=40.0, \"Oslo\""));
}

TEST(QVViewTest, LoadsTheViewRegisteredUnderAName) {
    ui::NibRegistry::registerBuilder(QStringLiteral("GridCell"),
                                     [] { return new ui::View(QRectF(0, 0, 80, 90)); });
    std::unique_ptr<ui::View> first(QVView::loadFromNibNamed(QStringLiteral("GridCell")));
    std::unique_ptr<ui::View> second(QVView::loadFromNibNamed(QStringLiteral("GridCell")));
    ASSERT_TRUE(first && second);
    // Each load calls the registered builder again, so the two views are separate objects.
    EXPECT_NE(first.get(), second.get());
    EXPECT_EQ(first->frame().size(), QSizeF(80, 90));
    // A name with no registered builder gives nullptr instead of throwing.
    EXPECT_EQ(QVView::loadFromNibNamed(QStringLiteral("Missing")), nullptr);
}

TEST(QVLayoutUtilitiesTest, LabelKeepsItsOriginAndTakesTheWidth) {
    ui::Label label(QRectF(10, 20, 5, 5));
    label.setNumberOfLines(0);
    label.setLineBreakMode(ui::LineBreakMode::WordWrap);
    label.setText(
        QStringLiteral("Storgata 1, 0155 Oslo, med en lang beskrivelse som må brytes over flere linjer"));
    const QSizeF size = QVLayoutUtilities::constrainLabel(&label, 120);
    EXPECT_LE(size.width(), 120);
    // More than two font heights shows that the text wrapped onto several lines within the
    // 120-point width.
    EXPECT_GT(size.height(), label.font().pointSizeF() * 2);
    // The label keeps its origin and takes the full width given, with the height that was
    // returned.
    EXPECT_EQ(label.frame(), QRectF(10, 20, 120, size.height()));
}

struct StripCase {
    const char* name;
    const char* stripped;
};

class StripExtensionTest : public testing::TestWithParam<StripCase> {};

TEST_P(StripExtensionTest, RemovesScaleAndLastExtension) {
    EXPECT_EQ(QVImage::stripExtension(QString::fromLatin1(GetParam().name)),
              QString::fromLatin1(GetParam().stripped));
}

INSTANTIATE_TEST_SUITE_P(Names, StripExtensionTest,
                         testing::Values(StripCase{"background@2x.png", "background"},
                                         StripCase{"background", "background"},
                                         StripCase{"my.logo@2x.png", "my.logo"}));
