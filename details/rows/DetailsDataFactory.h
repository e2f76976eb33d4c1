#pragma once

// Turns one details result into the two row lists of its page: the action rows and the fact
// rows, in their fixed order, each row present only when its maker gives one. A company's rows
// log usage events with its id; a person's rows log none (the navigation and financial-figures
// rows decide for themselves). One per details page; GUI thread only.

#include <memory>
#include <optional>

#include <QMap>

#include "client/details/DetailsResult.h"
#include "client/model/ContactPoint.h"
#include "details/rows/DetailsDataSource.h"

class ActionDetailsNavigationDataSource;
class CompanyEntry;
class PersonEntry;

class DetailsDataFactory {
public:
    explicit DetailsDataFactory(DetailsResult detailsResult);
    ~DetailsDataFactory();
    Q_DISABLE_COPY_MOVE(DetailsDataFactory)

    const DetailsResult& detailsResult() const { return m_detailsResult; }
    const std::shared_ptr<ActionDetailsNavigationDataSource>& navigationDataSource() const {
        return m_navigationDataSource;
    }

    // None for an entry that is neither a person nor a company.
    std::optional<DetailsDataSource> actionDetailsSource();
    std::optional<DetailsDataSource> entryDetailsSource() const;

    DetailsDataSource actionDetailsWithPersonEntry(const std::shared_ptr<PersonEntry>& entry,
                                                   const std::optional<QList<Role>>& roles);
    DetailsDataSource actionDetailsWithCompanyEntry(const std::shared_ptr<CompanyEntry>& entry);
    static DetailsDataSource entryDetailsWithPersonEntry(const PersonEntry& entry);
    static DetailsDataSource entryDetailsWithCompanyEntry(const CompanyEntry& entry);

    // Main contact points as action rows; the others as fact rows, and a main one too where no
    // action row shows it.
    static void addContactPointsAsActions(const QList<ContactPoint>& contactPoints, QList<DetailData>& rows,
                                          const QString& entryId);
    static void addAsAction(const ContactPoint& contactPoint, QList<DetailData>& rows,
                            const QString& entryId);
    static void addContactPointsAsEntries(const QList<ContactPoint>& contactPoints, QList<DetailData>& rows,
                                          const QString& entryId);
    static void addAsEntry(const ContactPoint& contactPoint, QList<DetailData>& rows, const QString& entryId);
    // A main number, Skype address or home page that no action row shows on this device, as a fact.
    static void addMainAsEntry(const ContactPoint& contactPoint, QList<DetailData>& rows,
                               const QString& entryId);
    // Appends a row that was made; nothing for none.
    static void addDetail(const std::optional<DetailData>& detail, QList<DetailData>& rows);

    // A company's legal properties, roles and shareholders, each section only when it has rows.
    QList<DetailsDataSource> juridicalDetailsSources() const;
    DetailsDataSource juridicalPropertiesSource() const;
    DetailsDataSource rolesSource() const;
    DetailsDataSource shareholdersSource() const;
    // None for a role without a description; a role with a result id opens its details.
    static std::optional<DetailData> dataForRole(const Role& role);
    static void addToSources(QList<DetailsDataSource>& sources, const DetailsDataSource& source);

    // Per year's text, one section per financial record, in record order.
    using FinancialDetails = QMap<QString, QList<DetailsDataSource>>;
    FinancialDetails financialDetailsSources() const;
    FinancialDetails financialDataYears() const;
    static void addDetailsData(const QMap<qint64, QList<DetailData>>& rowsByYear, const QString& header,
                               FinancialDetails& financialDetails);
    // Presents the series as a chart titled with the row's and the entry's names.
    static void showGraphForFinancialSeries(const TFinancialSeries& series, const QString& name,
                                            const QString& entryName);

private:
    void addFinancialRecord(const TFinancialData& record, FinancialDetails& financialDetails) const;
    QString entryName() const;
    void addNavigationRow(const std::shared_ptr<Entry>& entry, const QString& name, QList<DetailData>& rows);

    DetailsResult m_detailsResult;
    std::shared_ptr<ActionDetailsNavigationDataSource> m_navigationDataSource;
};
