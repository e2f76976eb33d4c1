/*
 * Checks the legal and financial sections that DetailsDataFactory builds for a company entry.
 * describe flattens each source into "header: name=value | name=value" text, so whole sections
 * compare as strings. The small builders fill in the record types. Legal sections come as
 * properties, then roles, then shareholders, and entries whose row name would be empty are left
 * out. Financial data is grouped by year into one source per record. A row whose series has more
 * than one figure opens a chart over the front-most controller.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>

#include "../LaunchedApp.h"
#include "client/model/CompanyEntry.h"
#include "details/chart/PlotController.h"
#include "details/rows/DetailsDataFactory.h"
#include "platform/foundation/Strings.h"

using foundation::Strings;

namespace {

// "header: name=value | name=value".
QString describe(const DetailsDataSource& source) {
    QStringList rows;
    for (const DetailData& row : source.detailsData())
        rows.append(row.name + QLatin1Char('=') + row.value);
    return source.header() + QStringLiteral(": ") + rows.join(QStringLiteral(" | "));
}

QStringList describe(const QList<DetailsDataSource>& sources) {
    QStringList described;
    for (const DetailsDataSource& source : sources)
        described.append(describe(source));
    return described;
}

TJuridicalProperty property(const QString& name, const QString& value) {
    TJuridicalProperty property;
    property.name = name;
    property.value = value;
    return property;
}

TShareHolder shareholder(const QString& name, const QString& birthYear, double share) {
    TShareHolder holder;
    holder.name = name;
    holder.birthYear = birthYear;
    holder.share = share;
    return holder;
}

TFinancialSeries series(const QString& name, const QList<std::pair<qint64, double>>& figures) {
    TFinancialSeries series;
    series.name = name;
    // Creates the figures list before appending, so the series always has a figures list, even
    // when no pairs are given.
    series.figures.emplace();
    for (const auto& [year, value] : figures) {
        TFinancialYearlyFigure figure;
        figure.year = year;
        figure.figure = value;
        series.figures->append(figure);
    }
    return series;
}

TFinancialData record(const QString& name, const QList<TFinancialSeries>& seriesList) {
    TFinancialData record;
    record.name = name;
    record.series = seriesList;
    return record;
}

// The company's name, "Bakke AS", later appears in the chart title.
DetailsResult companyResult() {
    DetailsResult result;
    auto company = std::make_shared<CompanyEntry>();
    company->name = QStringLiteral("Bakke AS");
    result.entry = company;
    return result;
}

} // namespace

// A default result carries no legal or financial data, so both section lists come back empty.
TEST(DetailsDataFactoryLegalTest, AResultWithoutLegalOrFinancialRecordsHasNoSections) {
    DetailsDataFactory factory{DetailsResult()};
    EXPECT_TRUE(factory.juridicalDetailsSources().isEmpty());
    EXPECT_TRUE(factory.financialDetailsSources().isEmpty());
}

TEST(DetailsDataFactoryLegalTest, SectionsComeInOrderAndEmptyOnesAreLeftOut) {
    struct Case {
        const char* name;
        bool withProperties;
        bool withRoles;
        QStringList expected;
    };
    const QString properties =
        Strings::localized("JuridicalPropertiesTitle") + QStringLiteral(": Org.form=AS");
    const QString roles =
        Strings::localized("RolesTitle") + QStringLiteral(": Styreleder=Kari Bakke | Revisor=Revi AS");
    const QString holders =
        Strings::localized("ShareholdersTitle") + QStringLiteral(": Kari Bakke (1970)=51% | Revi AS=49%");
    // Shareholders are set in every case, so the shareholder section always closes the list.
    // Leaving out properties or roles removes only that section.
    const QList<Case> cases = {
        {"all", true, true, {properties, roles, holders}},
        {"no properties", false, true, {roles, holders}},
        {"no roles", true, false, {properties, holders}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DetailsResult result = companyResult();
        result.juridical.emplace();
        if (c.withProperties)
            result.juridical->properties = QList{property("Org.form", "AS"), property("", "skipped")};
        if (c.withRoles)
            result.roles = QList<Role>{{"Kari Bakke", "Styreleder", "R1", "E1"},
                                       {"Revi AS", "Revisor", "", "E2"},
                                       {"Ola", "", "R3", "E3"}};
        // Shares are rounded to whole percent, so 51.2 shows as 51% and 48.8 as 49%. A birth year
        // is shown in parentheses only when present, and the holder without a name is left out.
        result.juridical->shareHolders = QList{shareholder("Kari Bakke", "1970", 51.2),
                                               shareholder("Revi AS", "", 48.8), shareholder("", "1980", 1)};
        EXPECT_EQ(describe(DetailsDataFactory(result).juridicalDetailsSources()), c.expected);
    }
}

// Without a result id, the row is kept but has no action. With an empty role title, there is no
// row at all.
TEST(DetailsDataFactoryLegalTest, OnlyARoleWithAResultIdOpensDetails) {
    EXPECT_TRUE(DetailsDataFactory::dataForRole({"Kari", "Styreleder", "R1", "E1"})->action);
    EXPECT_FALSE(DetailsDataFactory::dataForRole({"Kari", "Styreleder", "", "E1"})->action);
    EXPECT_FALSE(DetailsDataFactory::dataForRole({"Kari", "", "R1", "E1"}).has_value());
}

class DetailsDataFactoryFinancialTest : public testing::Test {
protected:
    // Runs pending deferred deletes before the launched app is destroyed.
    ~DetailsDataFactoryFinancialTest() override {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    LaunchedApp m_app;
};

TEST_F(DetailsDataFactoryFinancialTest, EachYearHasOneSectionPerRecordWithRowsInSeriesThenFigureOrder) {
    DetailsResult result = companyResult();
    // The series without a name takes its record's name as the row name, as "Resultat=7" in 2013
    // shows.
    result.financial = QList{
        record("Resultat",
               {series("Driftsinntekter", {{2012, 1000.25}, {2013, 1200}}), series("", {{2013, 7}})}),
        record("Balanse", {series("Egenkapital", {{2012, 500}})}),
    };
    const DetailsDataFactory::FinancialDetails years = DetailsDataFactory(result).financialDetailsSources();
    ASSERT_EQ(years.keys(), QStringList({"2012", "2013"}));
    // Figures are formatted with the locale. 1000.25 shows with one decimal, matching 1000.3,
    // while the whole figure 1200 shows with none.
    EXPECT_EQ(describe(years.value("2012")),
              QStringList({"Resultat: Driftsinntekter=" + QLocale().toString(1000.3, 'f', 1),
                           "Balanse: Egenkapital=500"}));
    EXPECT_EQ(
        describe(years.value("2013")),
        QStringList({"Resultat: Driftsinntekter=" + QLocale().toString(1200.0, 'f', 0) + " | Resultat=7"}));

    EXPECT_FALSE(years.value("2013").at(0).detailDataAtIndex(1).action) << "a one-figure series has no chart";
    // Egenkapital has only the 2012 figure, so its row has no chart either.
    EXPECT_FALSE(years.value("2012").at(1).detailDataAtIndex(0).action);

    // The front-most controller is fetched before the tap, so its presented controller afterwards
    // is the chart that the action opened.
    ui::ViewController* front = m_app.delegate.frontMostController();
    const DetailData& revenue = years.value("2012").at(0).detailDataAtIndex(0);
    ASSERT_TRUE(revenue.action);
    revenue.action(nullptr);
    auto* chart = qobject_cast<PlotController*>(front->presentedViewController());
    ASSERT_NE(chart, nullptr);
    EXPECT_EQ(chart->plot()->title(), QStringLiteral("Driftsinntekter - Bakke AS"));
    // The chart plots every figure of the series, with the year on x and the unrounded figure on
    // y.
    EXPECT_EQ(chart->plot()->values(), QList<QPointF>({{2012, 1000.25}, {2013, 1200}}));
    chart->dismiss();
}
