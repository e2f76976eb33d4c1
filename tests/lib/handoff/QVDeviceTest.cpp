/*
 * Drives the device helpers by setting the system version, idiom and screen size on the shared
 * ui::Device, then checking what each helper reports. The fixture's DeviceScope member lives for
 * the whole of every test that changes the device. Parameter rows give each setting together with
 * the answers expected from every related helper.
 */
#include <gtest/gtest.h>

#include "lib/QVDevice.h"
#include "platform/ui/Device.h"
#include "support/DeviceScope.h"

namespace {

class DeviceTest : public testing::Test {
protected:
    DeviceScope m_device;
};

struct VersionCase {
    const char* version;
    bool atLeast6;
    bool atLeast7;
    bool atLeast8;
};

class VersionTest : public DeviceTest, public testing::WithParamInterface<VersionCase> {};

// Versions are compared as numbers, part by part. "10.3" counts as version 8 or higher, which a
// text comparison would reject, and a bare "8" counts the same as "8.0". Each isNot helper must
// give the opposite of its positive form.
TEST_P(VersionTest, ComparesNumberByNumber) {
    ui::Device::current().setSystemVersion(QString::fromLatin1(GetParam().version));
    EXPECT_EQ(QVDevice::isVersion6OrHigher(), GetParam().atLeast6);
    EXPECT_EQ(QVDevice::isVersion7OrHigher(), GetParam().atLeast7);
    EXPECT_EQ(QVDevice::isVersion8OrHigher(), GetParam().atLeast8);
    EXPECT_NE(QVDevice::isNotVersion6OrHigher(), GetParam().atLeast6);
    EXPECT_NE(QVDevice::isNotVersion7OrHigher(), GetParam().atLeast7);
    EXPECT_NE(QVDevice::isNotVersion8OrHigher(), GetParam().atLeast8);
}

INSTANTIATE_TEST_SUITE_P(
    Versions, VersionTest,
    testing::Values(VersionCase{"5.1.1", false, false, false}, VersionCase{"6.0", true, false, false},
                    VersionCase{"7.0.1", true, true, false}, VersionCase{"7.1", true, true, false},
                    VersionCase{"8", true, true, true}, VersionCase{"8.0", true, true, true},
                    VersionCase{"10.3", true, true, true}));

struct IdiomCase {
    ui::Idiom idiom;
    bool phone;
    bool tablet;
};

class IdiomTest : public DeviceTest, public testing::WithParamInterface<IdiomCase> {};

TEST_P(IdiomTest, TellsPhoneFromTablet) {
    ui::Device::current().setIdiom(GetParam().idiom);
    EXPECT_EQ(QVDevice::isPhone(), GetParam().phone);
    EXPECT_EQ(QVDevice::isTablet(), GetParam().tablet);
}

// Unspecified is neither phone nor tablet, so isTablet() is not simply the negation of isPhone().
INSTANTIATE_TEST_SUITE_P(Idioms, IdiomTest,
                         testing::Values(IdiomCase{ui::Idiom::Phone, true, false},
                                         IdiomCase{ui::Idiom::Pad, false, true},
                                         IdiomCase{ui::Idiom::Unspecified, false, false}));

struct ScreenCase {
    QSizeF size;
    bool fourInchesOrTaller;
};

class ScreenTest : public DeviceTest, public testing::WithParamInterface<ScreenCase> {};

TEST_P(ScreenTest, FourInchesFrom568PointsUp) {
    ui::Device::current().setScreenSize(GetParam().size);
    EXPECT_EQ(QVDevice::screenSize4InchesOrTaller(), GetParam().fourInchesOrTaller);
}

// The threshold is a height of 568 points: 567.5 falls short, and a 1024 by 768 screen passes.
INSTANTIATE_TEST_SUITE_P(Screens, ScreenTest,
                         testing::Values(ScreenCase{{320, 480}, false}, ScreenCase{{320, 567.5}, false},
                                         ScreenCase{{320, 568}, true}, ScreenCase{{1024, 768}, true}));

} // namespace
