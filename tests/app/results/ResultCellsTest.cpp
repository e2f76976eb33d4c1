/*
 * Checks the person, company and empty result rows: their texts, the spacing of their laid-out
 * labels, and what a tap on call or try-again opens. The fixture installs a recording URL opener
 * on the shared application and removes it again in its destructor. The opener accepts "tel" by
 * default, so cells count as able to call unless setCanCall(false) runs before they are built.
 * layOut gives a cell a 320-wide frame and lays it out, so that frame checks see real positions.
 */
#include <memory>

#include <gtest/gtest.h>

#include "ResultEntries.h"
#include "app/results/CompanyEntryCell.h"
#include "app/results/EmptyScrollViewCell.h"
#include "app/results/PersonEntryCell.h"
#include "app/views/Button.h"
#include "platform/ui/Application.h"
#include "platform/ui/Label.h"

namespace {

// The layout expectations derive from this width, e.g. the nearby distance label's right edge at
// 320 - 32 = 288.
constexpr double kWidth = 320;

// Cells on a device that can call, or not, with the URLs they open recorded.
class ResultCellsTest : public testing::Test {
protected:
    ResultCellsTest() { ui::Application::shared().setUrlOpener(&opener); }
    // The opener is cleared again so that no later code records into this fixture's opener after
    // it is destroyed.
    ~ResultCellsTest() override { ui::Application::shared().setUrlOpener(nullptr); }

    // The tests call this before building the cell they check.
    void setCanCall(bool canCall) {
        // An opener that accepts the tel scheme counts as a device that can call. An empty set
        // counts as one that cannot.
        opener.setSchemes(canCall ? QSet<QString>{QStringLiteral("tel")} : QSet<QString>{});
    }
    template <typename Cell> static void layOut(Cell& cell) {
        cell.setFrame(QRectF(0, 0, kWidth, 100));
        cell.layoutSubviews();
    }

    ui::RecordingUrlOpener opener{{QStringLiteral("tel")}};
};

// Once built with calling available, a person row has a call button and no call label. Invoking
// the button opens one URL with the number's spaces stripped: "22 33 44 55" ends as "22334455".
TEST_F(ResultCellsTest, PersonRowShowsItsTextsAndCallsWithoutSpaces) {
    auto entry = person(QStringLiteral("Kari Nordmann"));
    entry->postAddress.displayValue = QStringLiteral("Postboks 1, 0101 Oslo");
    entry->phoneNumber = QStringLiteral("22 33 44 55");
    entry->contactPoints = {ContactPoint{ContactPointTypeUnknown, QStringLiteral("kari@x.no"),
                                         QStringLiteral("E-post"), QString(), false}};
    PersonEntryCell cell(entry);

    EXPECT_EQ(cell.nameLabel()->text(), QStringLiteral("Kari Nordmann"));
    // Without a street address the postal address shows.
    EXPECT_EQ(cell.addressLabel()->text(), QStringLiteral("Postboks 1, 0101 Oslo"));
    // The contact point's label and value are joined by " - ".
    EXPECT_EQ(cell.contactPointLabel()->text(), QStringLiteral("E-post - kari@x.no"));
    ASSERT_NE(cell.callButton(), nullptr);
    EXPECT_EQ(cell.callLabel(), nullptr);

    cell.callButtonInvoked();
    ASSERT_EQ(opener.opened().size(), 1);
    // Only the tail of the URL is checked, so its scheme and any prefix are left open.
    EXPECT_TRUE(opener.opened().first().toString().endsWith(QStringLiteral("22334455")));
}

// Without calling, the number shows as a label that keeps its spaces, and invoking the call action
// opens nothing.
TEST_F(ResultCellsTest, WithoutCallingTheNumberIsALabel) {
    setCanCall(false);
    auto entry = person(QStringLiteral("Ola"));
    entry->phoneNumber = QStringLiteral("22 33 44 55");
    PersonEntryCell cell(entry);

    EXPECT_EQ(cell.callButton(), nullptr);
    ASSERT_NE(cell.callLabel(), nullptr);
    EXPECT_EQ(cell.callLabel()->text(), QStringLiteral("22 33 44 55"));
    cell.callButtonInvoked();
    EXPECT_TRUE(opener.opened().isEmpty());
}

// Persons hide the disclosure button when their resultId is empty or "0". A company with resultId
// "0" still shows it.
TEST_F(ResultCellsTest, DisclosureButtonHiddenOnlyForPersonsWithoutResultId) {
    for (const QString& resultId : {QString(), QStringLiteral("0")}) {
        PersonEntryCell cell(person(QStringLiteral("Ola"), resultId));
        EXPECT_TRUE(cell.disclosureButton()->isHidden()) << resultId.toStdString();
    }
    PersonEntryCell withId(person(QStringLiteral("Ola"), QStringLiteral("12")));
    EXPECT_FALSE(withId.disclosureButton()->isHidden());
    auto noId = company(QStringLiteral("AS"));
    noId->resultId = QStringLiteral("0");
    CompanyEntryCell companyCell(noId, false);
    EXPECT_FALSE(companyCell.disclosureButton()->isHidden());
}

// Name to street address is 5 points and street address to postal address is 3. The fitted height
// is 8 more than viewHeight.
TEST_F(ResultCellsTest, CompanyAddressesAreThreePointsApartOtherPartsFive) {
    auto entry = company(QStringLiteral("Rør AS"));
    entry->streetAddress.displayValue = QStringLiteral("Storgata 1");
    entry->postAddress.displayValue = QStringLiteral("0101 Oslo");
    CompanyEntryCell cell(entry, false);
    layOut(cell);

    EXPECT_EQ(cell.addressLabel()->frame().top(), cell.nameLabel()->frame().bottom() + 5);
    EXPECT_EQ(cell.postAddressLabel()->frame().top(), cell.addressLabel()->frame().bottom() + 3);
    EXPECT_EQ(cell.sizeThatFits({}).height(), cell.viewHeight() + 8);
}

// A distance label exists only when the cell is built with true as its second argument. It then
// ends 32 points from the right and shares its bottom edge with the contact point label.
TEST_F(ResultCellsTest, DistanceShowsOnlyInTheNearbyListBottomAlignedWithTheLastLine) {
    auto entry = company(QStringLiteral("Rør AS"));
    entry->distanceDisplayValue = QStringLiteral("350 m");
    entry->contactPoints = {ContactPoint{ContactPointTypeUnknown, QStringLiteral("www.ror.no"),
                                         QStringLiteral("Web"), QString(), false}};
    CompanyEntryCell plain(entry, false);
    EXPECT_EQ(plain.distanceLabel(), nullptr);

    CompanyEntryCell nearby(entry, true);
    layOut(nearby);
    ASSERT_NE(nearby.distanceLabel(), nullptr);
    const QRectF distance = nearby.distanceLabel()->frame();
    EXPECT_EQ(nearby.distanceLabel()->text(), QStringLiteral("350 m"));
    EXPECT_EQ(distance.right(), kWidth - 32);
    EXPECT_EQ(distance.bottom(), nearby.contactPointLabel()->frame().bottom());
    // The contact point label is kept at least 60 points plus the distance label's width narrower
    // than the cell, so the two do not overlap.
    EXPECT_LE(nearby.contactPointLabel()->frame().width(), kWidth - 60 - distance.width());
}

// The company number "815 00 000" is dialled as "81500000".
TEST_F(ResultCellsTest, CompanyCallDialsTheNumberWithoutSpaces) {
    auto entry = company(QStringLiteral("Rør AS"));
    entry->phoneNumber = QStringLiteral("815 00 000");
    CompanyEntryCell cell(entry, false);
    cell.callButtonInvoked();
    ASSERT_EQ(opener.opened().size(), 1);
    EXPECT_TRUE(opener.opened().first().toString().endsWith(QStringLiteral("81500000")));
}

// The help-line button exists only when calling is possible. There are three separators with the
// button and two without it.
TEST_F(ResultCellsTest, EmptyRowOffersTheHelpLineOnlyWhereCallingWorks) {
    EmptyScrollViewCell canCall(QStringLiteral("Ingen treff"));
    ASSERT_NE(canCall.call5775Btn(), nullptr);
    EXPECT_EQ(canCall.tryAgainBtn()->currentTitle(), QStringLiteral("Endre søket og prøv igjen"));
    EXPECT_EQ(canCall.call5775Btn()->currentTitle(), QStringLiteral("Ring 5775 for hjelp"));
    EXPECT_EQ(canCall.simulatedSeparators().size(), 3);

    setCanCall(false);
    EmptyScrollViewCell cannotCall(QStringLiteral("Ingen treff"));
    EXPECT_EQ(cannotCall.call5775Btn(), nullptr);
    EXPECT_EQ(cannotCall.simulatedSeparators().size(), 2);
    EXPECT_EQ(cannotCall.infoLabel()->text(), QStringLiteral("Ingen treff"));
}

TEST_F(ResultCellsTest, TryAgainWithoutARunningAppDoesNothing) {
    EmptyScrollViewCell cell(QStringLiteral("Ingen treff"));
    // This simulates a tap on the button through its TouchUpInside actions.
    cell.tryAgainBtn()->sendActions(ui::Control::Event::TouchUpInside);
    EXPECT_TRUE(opener.opened().isEmpty());
}

// The info label sits at y = 30. The first separator sits at twice the label's centre y, rounded:
// a label centred at 45 puts it at 90. Below that come the 40-high try-again button, a separator,
// and the 60-high call button, which starts at the same y as that second separator.
TEST_F(ResultCellsTest, EmptyRowStacksSeparatorsAndButtonsBelowTheText) {
    EmptyScrollViewCell cell(QStringLiteral("Ingen treff"));
    layOut(cell);
    const QList<ui::View*>& separators = cell.simulatedSeparators();
    EXPECT_EQ(cell.infoLabel()->frame().top(), 30);
    EXPECT_EQ(separators.at(0)->frame().top(), std::round(2 * cell.infoLabel()->frame().center().y()));
    EXPECT_EQ(cell.tryAgainBtn()->frame(), QRectF(0, separators.at(0)->frame().bottom(), kWidth, 40));
    EXPECT_EQ(separators.at(1)->frame().top(), cell.tryAgainBtn()->frame().bottom());
    EXPECT_EQ(cell.call5775Btn()->frame(), QRectF(0, cell.tryAgainBtn()->frame().bottom(), kWidth, 60));
    EXPECT_EQ(separators.at(2)->frame().top(), cell.call5775Btn()->frame().bottom());
}

} // namespace
