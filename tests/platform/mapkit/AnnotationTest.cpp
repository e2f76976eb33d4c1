/*
 * Checks how a MapView keeps its annotations and how a single Annotation handles its callout,
 * image anchor and change signal. A fixture fills a view with four pins in three groups, in a
 * fixed order. Each test then removes a group, looks a pin up or adds pins again, and compares the
 * identities left with the expected list, in order. Callout rules are run as parameter cases: each
 * case gives a disabled flag, a lambda of steps and the visibility expected after those steps.
 */
#include <gtest/gtest.h>

#include "platform/mapkit/MapView.h"

using namespace mapkit;

namespace {

// Every pin gets the same position, so the tests tell pins apart only by identity and group.
AnnotationPtr pin(const QString& identity, const QString& group) {
    auto annotation = std::make_shared<Annotation>(identity, group);
    annotation->setPosition(Coordinate{59.9, 10.7});
    return annotation;
}

// Keeps list order, so EXPECT_EQ on the result checks order as well as membership.
QStringList identities(const QList<AnnotationPtr>& annotations) {
    QStringList names;
    for (const AnnotationPtr& annotation : annotations) {
        names.append(annotation->identity());
    }
    return names;
}

class AnnotationsOnMapTest : public testing::Test {
protected:
    AnnotationsOnMapTest() {
        // The order a, my-location, b, start is the baseline that every expected list below is
        // written against.
        view.addAnnotations({pin("a", "marker"), me, pin("b", "marker"), pin("start", "directions-point")});
    }

    MapView view{QRectF(0, 0, 320, 480)};
    // Kept by the fixture so FindsAPinByIdentity can check that the same shared pointer it added
    // is the one returned.
    AnnotationPtr me = pin("my-location", "my-location");
};

struct GroupRemovalCase {
    const char* group;
    QStringList remaining;
};

class GroupRemovalTest : public AnnotationsOnMapTest, public testing::WithParamInterface<GroupRemovalCase> {};

TEST_P(GroupRemovalTest, RemovesOnlyThatGroupAndKeepsTheOrderOfTheRest) {
    view.removeAnnotationGroup(GetParam().group);
    EXPECT_EQ(identities(view.annotations()), GetParam().remaining);
    EXPECT_TRUE(view.annotationsInGroup(GetParam().group).isEmpty());
}

// Each case removes one group and lists what must remain, in the original order; "unknown" matches
// nothing, so all four pins stay.
INSTANTIATE_TEST_SUITE_P(Groups, GroupRemovalTest,
                         testing::Values(GroupRemovalCase{"marker", {"my-location", "start"}},
                                         GroupRemovalCase{"my-location", {"a", "b", "start"}},
                                         GroupRemovalCase{"directions-point", {"a", "my-location", "b"}},
                                         GroupRemovalCase{"unknown", {"a", "my-location", "b", "start"}}));

TEST_F(AnnotationsOnMapTest, ListsAGroupInTheOrderAdded) {
    EXPECT_EQ(identities(view.annotationsInGroup("marker")), (QStringList{"a", "b"}));
}

TEST_F(AnnotationsOnMapTest, FindsAPinByIdentity) {
    EXPECT_EQ(view.findAnnotation("my-location"), me);
    EXPECT_EQ(view.findAnnotation("b")->identity(), "b");
    EXPECT_EQ(view.findAnnotation("missing"), nullptr);
    // After removal the identity must no longer resolve, so the lookup reads the current list
    // rather than anything remembered.
    view.removeAnnotation(me);
    EXPECT_EQ(view.findAnnotation("my-location"), nullptr);
}

TEST_F(AnnotationsOnMapTest, AddingAPinTwiceKeepsOneAndPinsReadBackCanBeAddedAgain) {
    // me is already on the view, so adding it again leaves the count at four instead of five.
    view.addAnnotation(me);
    EXPECT_EQ(view.annotations().size(), 4);

    // before is a copy taken while all four pins are present. Re-adding it after "marker" is gone
    // leaves my-location and start in place and appends a and b, so pins already on the view are
    // not added twice.
    const QList<AnnotationPtr> before = view.annotations();
    view.removeAnnotationGroup("marker");
    view.addAnnotations(before);
    EXPECT_EQ(identities(view.annotations()), (QStringList{"my-location", "start", "a", "b"}));
}

struct CalloutCase {
    const char* name;
    bool disabled;
    std::function<void(Annotation&)> steps;
    bool visible;
};

// Prints only the case name, so a failing case shows its name instead of a dump of the struct's
// bytes.
void PrintTo(const CalloutCase& calloutCase, std::ostream* os) {
    *os << calloutCase.name;
}

class CalloutTest : public testing::TestWithParam<CalloutCase> {};

TEST_P(CalloutTest, FollowsTheCalloutRules) {
    Annotation annotation("a", "marker");
    annotation.setCalloutDisabled(GetParam().disabled);
    // The steps run after the disabled flag is set, so cases such as EnablingAgainAllowsShowing
    // start out disabled.
    GetParam().steps(annotation);
    EXPECT_EQ(annotation.isCalloutVisible(), GetParam().visible);
}

INSTANTIATE_TEST_SUITE_P(
    Rules, CalloutTest,
    testing::Values(
        CalloutCase{"HiddenAtFirst", false, [](Annotation&) {}, false},
        CalloutCase{"Show", false, [](Annotation& a) { a.showCallout(); }, true},
        CalloutCase{"ShowThenHide", false, [](Annotation& a) { a.showCallout(), a.hideCallout(); }, false},
        CalloutCase{"ToggleOpens", false, [](Annotation& a) { a.toggleCallout(); }, true},
        CalloutCase{"ToggleTwiceCloses", false, [](Annotation& a) { a.toggleCallout(), a.toggleCallout(); },
                    false},
        CalloutCase{"DisabledShowDoesNothing", true, [](Annotation& a) { a.showCallout(); }, false},
        CalloutCase{"DisabledToggleDoesNothing", true, [](Annotation& a) { a.toggleCallout(); }, false},
        CalloutCase{"DisablingClosesAnOpenCallout", false,
                    [](Annotation& a) { a.showCallout(), a.setCalloutDisabled(true); }, false},
        CalloutCase{"EnablingAgainAllowsShowing", true,
                    [](Annotation& a) { a.setCalloutDisabled(false), a.showCallout(); }, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(AnnotationTest, TheImageAnchorIsAFractionOfTheImageOrGivenInPoints) {
    Annotation annotation("a", "marker");
    QImage image(20, 30, QImage::Format_ARGB32);
    annotation.setImage(ui::Image(image), QPointF(0.5, 1.0));
    // An anchor of (0.5, 1.0) on a 20 by 30 image is read back in points: 0.5 × 20 = 10 and 1.0 ×
    // 30 = 30. setImageAnchor afterwards takes its value as points, unscaled.
    EXPECT_EQ(annotation.imageAnchor(), QPointF(10, 30));
    annotation.setImageAnchor(QPointF(9, 9));
    EXPECT_EQ(annotation.imageAnchor(), QPointF(9, 9));
}

TEST(AnnotationTest, ChangesThatShowAreSignalled) {
    Annotation annotation("a", "marker");
    int changes = 0;
    QObject::connect(&annotation, &Annotation::changed, &annotation, [&changes] { ++changes; });
    annotation.setPosition(Coordinate{60, 11});
    annotation.setTitle("Title");
    annotation.showCallout();
    annotation.showCallout();
    // Position, title and the first showCallout each emit changed once. The second showCallout
    // finds the callout already open and emits nothing, which gives three.
    EXPECT_EQ(changes, 3);
}

} // namespace
