/*
 * Checks the audience measurement reports of the Tns singleton. Each test swaps a recording
 * delivery into the shared measurement kit, so every report the singleton makes lands in a list
 * the test can read. The delivery is taken out again when the test ends. configure sends one start
 * report, whose site and application string depend on the device idiom. Each page method then adds
 * one report holding a single value under the content key.
 */
#include <gtest/gtest.h>

#include <functional>

#include "app/measurement/Tns.h"
#include "platform/kits/RecordingMeasurementDelivery.h"
#include "platform/ui/Device.h"
#include "support/DeviceScope.h"

namespace {

class TnsTest : public testing::Test {
protected:
  // The delivery is installed before any test body runs, so the report from configure is recorded
  // too.
  TnsTest() { kits::AudienceMeasurement::setDelivery(&m_delivery); }
  // Setting nullptr keeps the shared kit from holding the address of a delivery that is destroyed
  // along with this fixture.
  ~TnsTest() override { kits::AudienceMeasurement::setDelivery(nullptr); }

  QString lastValue() const {
    // QList::last needs at least one report, and the tests that call this have already checked the
    // count.
    return m_delivery.reports.last()
        .values.value(kits::AudienceMeasurement::kContentKey)
        .toString();
  }

  DeviceScope m_device;
  kits::RecordingMeasurementDelivery m_delivery;
};

struct IdiomCase {
  ui::Idiom idiom;
  const char *application;
};

class TnsConfigureTest : public TnsTest,
                         public testing::WithParamInterface<IdiomCase> {};

TEST_P(TnsConfigureTest, ReportsTheStartForTheSiteAndTheDevicesApplication) {
  // The idiom is set before configure, because the application string depends on it. An
  // unspecified idiom gets the same mobile string as a phone.
  ui::Device::current().setIdiom(GetParam().idiom);
  Tns::sharedInstance().configure();

  ASSERT_EQ(m_delivery.reports.size(), 1);
  EXPECT_EQ(m_delivery.reports[0].site, QStringLiteral("5775"));
  EXPECT_EQ(m_delivery.reports[0].application,
            QString::fromLatin1(GetParam().application));
  EXPECT_EQ(m_delivery.reports[0].values,
            (QVariantMap{{kits::AudienceMeasurement::kContentKey,
                          kits::AudienceMeasurement::kApplicationStarted}}));
}

INSTANTIATE_TEST_SUITE_P(
    Idioms, TnsConfigureTest,
    testing::Values(IdiomCase{ui::Idiom::Phone, "5775/5775/mobile/ios"},
                    IdiomCase{ui::Idiom::Pad, "5775/5775/tablet/ios"},
                    IdiomCase{ui::Idiom::Unspecified, "5775/5775/mobile/ios"}));

struct PageCase {
  const char *name;
  // This is a pointer to a const member function of Tns, so one test body can call any of the page
  // methods on the singleton.
  void (Tns::*send)() const;
  QString value;
};

// gtest uses this overload to print a parameter, so a failure names the case rather than dumping
// the struct's bytes.
void PrintTo(const PageCase &c, std::ostream *os) { *os << c.name; }

class TnsPageTest : public TnsTest,
                    public testing::WithParamInterface<PageCase> {};

TEST_P(TnsPageTest, SendsItsValueUnderTheContentKey) {
  // configure runs first, so reports[0] is the start report and the page's report must be
  // reports[1].
  Tns::sharedInstance().configure();
  (Tns::sharedInstance().*GetParam().send)();
  ASSERT_EQ(m_delivery.reports.size(), 2);
  // The report carries nothing besides the content value.
  EXPECT_EQ(m_delivery.reports[1].values.size(), 1);
  EXPECT_EQ(lastValue(), GetParam().value);
}

INSTANTIATE_TEST_SUITE_P(
    Pages, TnsPageTest,
    testing::Values(
        PageCase{"MainMenu", &Tns::sendMainMenu, QStringLiteral("frontpage")},
        PageCase{"Person", &Tns::sendResultListPerson,
                 QStringLiteral("searchresult/person")},
        PageCase{"Company", &Tns::sendResultListCompany,
                 QStringLiteral("searchresult/company")},
        PageCase{"Address", &Tns::sendResultListAddress,
                 QStringLiteral("searchresult/address")},
        PageCase{"NearBy", &Tns::sendResultListNearBy,
                 QStringLiteral("searchresult/nearby")},
        PageCase{"PersonDetails", &Tns::sendPersonDetails,
                 QStringLiteral("details/person")},
        PageCase{"CompanyDetails", &Tns::sendCompanyDetails,
                 QStringLiteral("details/company")},
        PageCase{"Directions", &Tns::sendDirectionsController,
                 QStringLiteral("other")},
        PageCase{"MoreChoices", &Tns::sendMoreChoicesController,
                 QStringLiteral("other")},
        PageCase{"UpdateContacts", &Tns::sendUpdateContactsController,
                 QStringLiteral("other")},
        PageCase{"SearchHistory", &Tns::sendSearchHistoryController,
                 QStringLiteral("other")},
        PageCase{"Foreground", &Tns::sendForeground,
                 kits::AudienceMeasurement::kApplicationForeground},
        PageCase{"Background", &Tns::sendBackground,
                 kits::AudienceMeasurement::kApplicationBackground},
        PageCase{"Terminate", &Tns::sendTerminate,
                 kits::AudienceMeasurement::kApplicationClosed}));

} // namespace
