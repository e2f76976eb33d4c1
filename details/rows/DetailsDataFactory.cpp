/*
 * Turns one details result into rows: action rows and fact rows for a person or a company entry,
 * juridical sections of properties, roles and shareholders, and financial sections grouped by
 * year. The entry kind is found by dynamic cast, and any other kind gives no source. Each row
 * builder returns an optional row, and addDetail drops the empty ones, so the lists keep a fixed
 * order but show only rows whose data is present. One navigation data source lives as long as the
 * factory and is pointed at the entry whenever a navigation row is added.
 */
#include "DetailsDataFactory.h"

#include <cmath>

#include <QLocale>

#include "app/AppDelegate.h"
#include "app/search/BaseSearchController.h"
#include "client/config/Is.h"
#include "client/model/CompanyEntry.h"
#include "client/model/PersonEntry.h"
#include "details/actions/ActionDetailsDataFactory.h"
#include "details/chart/Plot.h"
#include "details/chart/PlotController.h"
#include "details/rows/EntryDetailsDataFactory.h"
#include "maps/ActionDetailsNavigationDataSource.h"
#include "platform/foundation/Format.h"
#include "platform/foundation/Strings.h"

using Actions = ActionDetailsDataFactory;
using foundation::Format;
using foundation::Strings;

namespace {

// Decimal style with grouping and at most one fraction digit.
QString formattedFigure(double figure) {
    // Rounds to one decimal: 1234.56 gives 1234.6, shown as "1,234.6" in an English locale;
    // 1234.96 gives 1235, whole, shown as "1,235".
    const double rounded = std::round(figure * 10) / 10;
    return QLocale().toString(rounded, 'f', rounded == std::trunc(rounded) ? 0 : 1);
}

} // namespace

DetailsDataFactory::DetailsDataFactory(DetailsResult detailsResult)
    : m_detailsResult(std::move(detailsResult))
    , m_navigationDataSource(std::make_shared<ActionDetailsNavigationDataSource>()) {}

DetailsDataFactory::~DetailsDataFactory() = default;

std::optional<DetailsDataSource> DetailsDataFactory::actionDetailsSource() {
    // Person is tried before company.
    if (auto person = std::dynamic_pointer_cast<PersonEntry>(m_detailsResult.entry))
        return actionDetailsWithPersonEntry(person, m_detailsResult.roles);
    if (auto company = std::dynamic_pointer_cast<CompanyEntry>(m_detailsResult.entry))
        return actionDetailsWithCompanyEntry(company);
    return std::nullopt;
}

std::optional<DetailsDataSource> DetailsDataFactory::entryDetailsSource() const {
    if (auto person = std::dynamic_pointer_cast<PersonEntry>(m_detailsResult.entry))
        return entryDetailsWithPersonEntry(*person);
    if (auto company = std::dynamic_pointer_cast<CompanyEntry>(m_detailsResult.entry))
        return entryDetailsWithCompanyEntry(*company);
    return std::nullopt;
}

void DetailsDataFactory::addNavigationRow(const std::shared_ptr<Entry>& entry, const QString& name,
                                          QList<DetailData>& rows) {
    // The one shared source is set to this entry and name before the row is made from it.
    m_navigationDataSource->setName(name);
    m_navigationDataSource->setEntry(entry);
    addDetail(Actions::navigateEntryId(QString(), m_navigationDataSource), rows);
}

DetailsDataSource DetailsDataFactory::actionDetailsWithPersonEntry(const std::shared_ptr<PersonEntry>& entry,
                                                                   const std::optional<QList<Role>>& roles) {
    // Person rows carry an empty entry id to every builder; company rows carry the company's id.
    const QString noId;
    QList<DetailData> rows;
    addDetail(Actions::callNumberDetailWithNumber(entry->phoneNumber, QString(), noId), rows);
    addDetail(Actions::sendMessageDetailWithNumber(entry->phoneNumber, noId), rows);
    // Only contact points marked as main information become action rows.
    addContactPointsAsActions(entry->contactPoints, rows, noId);
    addDetail(Actions::showAddressInMap(entry->streetAddress, noId), rows);
    addDetail(Actions::showDirectionsFromHereToAddress(entry->streetAddress, noId), rows);
    addNavigationRow(entry, entry->name, rows);
    addDetail(Actions::saveContactDetailWithEntry(entry, noId), rows);
    addDetail(Actions::shareContactDetailWithEntry(entry, noId), rows);
    addDetail(Actions::personVindhovUrlWithPersonEntry(*entry, roles), rows);
    return DetailsDataSource(rows);
}

DetailsDataSource
DetailsDataFactory::actionDetailsWithCompanyEntry(const std::shared_ptr<CompanyEntry>& entry) {
    const QString entryId = entry->entryId();
    QList<DetailData> rows;
    addDetail(Actions::callNumberDetailWithNumber(entry->phoneNumber, QString(), entryId), rows);
    addDetail(Actions::sendMessageDetailWithNumber(entry->phoneNumber, entryId), rows);
    addContactPointsAsActions(entry->contactPoints, rows, entryId);
    // The tablet page shows the video itself.
    if (Is::iPhone())
        addDetail(Actions::showVideoDetailWithUrl(entry->video.videoUri, entryId), rows);
    addDetail(Actions::showAddressInMap(entry->streetAddress, entryId), rows);
    addDetail(Actions::showDirectionsFromHereToAddress(entry->streetAddress, entryId), rows);
    addNavigationRow(entry, entry->name, rows);
    addDetail(Actions::saveContactDetailWithEntry(entry, entryId), rows);
    addDetail(Actions::shareContactDetailWithEntry(entry, entryId), rows);
    addDetail(Actions::companyVindhovUrlWithCompanyEntry(*entry), rows);
    return DetailsDataSource(rows);
}

DetailsDataSource DetailsDataFactory::entryDetailsWithPersonEntry(const PersonEntry& entry) {
    const QString noId;
    QList<DetailData> rows;
    addDetail(EntryDetailsDataFactory::landlineDetailWithNumber(entry.phoneNumber, noId), rows);
    // The street address wins; the postal address shows only when the street one has no display
    // value.
    if (!entry.streetAddress.displayValue.isEmpty())
        addDetail(EntryDetailsDataFactory::addressDetailWithAddress(entry.streetAddress.displayValue), rows);
    else
        addDetail(EntryDetailsDataFactory::postAddressDetailWithAddress(entry.postAddress.displayValue),
                  rows);
    addContactPointsAsEntries(entry.contactPoints, rows, noId);
    return DetailsDataSource(rows);
}

DetailsDataSource DetailsDataFactory::entryDetailsWithCompanyEntry(const CompanyEntry& entry) {
    const QString entryId = entry.entryId();
    QList<DetailData> rows;
    // Company fact rows: rating, industry, number and opening hours, then the contact points.
    addDetail(EntryDetailsDataFactory::ratingDetailWithCreditRating(entry.creditRating), rows);
    addDetail(EntryDetailsDataFactory::industryDetailWithIndustry(entry.businessName), rows);
    addDetail(EntryDetailsDataFactory::landlineDetailWithNumber(entry.phoneNumber, entryId), rows);
    addDetail(EntryDetailsDataFactory::openingHoursDetailWithOpeningHours(entry.openingHours), rows);
    addContactPointsAsEntries(entry.contactPoints, rows, entryId);
    return DetailsDataSource(rows);
}

void DetailsDataFactory::addContactPointsAsActions(const QList<ContactPoint>& contactPoints,
                                                   QList<DetailData>& rows, const QString& entryId) {
    for (const ContactPoint& point : contactPoints) {
        // Other contact points get no action row.
        if (point.mainInfo)
            addAsAction(point, rows, entryId);
    }
}

void DetailsDataFactory::addAsAction(const ContactPoint& point, QList<DetailData>& rows,
                                     const QString& entryId) {
    switch (point.type) {
    // A mobile gives a call row and a message row, other phones only a call; web, social and Skype
    // rows open the stored value, the home page shown by its display value.
    case ContactPointTypeEmail:
        addDetail(Actions::sendMailDetailWithAddress(point.displayValue, entryId), rows);
        break;
    case ContactPointTypeMobilePhone:
        addDetail(Actions::callNumberDetailWithNumber(point.displayValue, point.label, entryId), rows);
        addDetail(Actions::sendMessageDetailWithNumber(point.displayValue, entryId), rows);
        break;
    case ContactPointTypePhone:
        addDetail(Actions::callNumberDetailWithNumber(point.displayValue, point.label, entryId), rows);
        break;
    case ContactPointTypeWebAddress:
        addDetail(Actions::showHomePageDetailWithUrl(point.value, point.displayValue, entryId), rows);
        break;
    case ContactPointTypeFacebook:
        addDetail(Actions::showFacebookDetailWithAddress(point.value, entryId), rows);
        break;
    case ContactPointTypeGooglePlus:
        addDetail(Actions::showGooglePlusDetailWithAddress(point.value, entryId), rows);
        break;
    case ContactPointTypeLinkedIn:
        addDetail(Actions::showLinkedInDetailWithAddress(point.value, entryId), rows);
        break;
    case ContactPointTypeTwitter:
        addDetail(Actions::showTwitterDetailWithAddress(point.value, entryId), rows);
        break;
    case ContactPointTypeBiip:
        addDetail(Actions::showBiipDetailWithAddress(point.value, entryId), rows);
        break;
    case ContactPointTypeInstagram:
        addDetail(Actions::showInstagramDetailWithAddress(point.value, entryId), rows);
        break;
    case ContactPointTypePinterest:
        addDetail(Actions::showPinterestDetailWithAddress(point.value, entryId), rows);
        break;
    case ContactPointTypeSkype:
        addDetail(Actions::showSkypeDetailWithAddress(point.value, entryId), rows);
        break;
    case ContactPointTypeYouTube:
        addDetail(Actions::showYouTubeDetailWithAddress(point.value, entryId), rows);
        break;
    case ContactPointTypeFax:
    case ContactPointTypeUnknown:
    case ContactPointTypeText:
        // These kinds give no action row.
        break;
    }
}

void DetailsDataFactory::addContactPointsAsEntries(const QList<ContactPoint>& contactPoints,
                                                   QList<DetailData>& rows, const QString& entryId) {
    for (const ContactPoint& point : contactPoints) {
        // Main contact points go to the highlighted row builders; the rest become ordinary rows.
        if (point.mainInfo)
            addMainAsEntry(point, rows, entryId);
        else
            addAsEntry(point, rows, entryId);
    }
}

void DetailsDataFactory::addMainAsEntry(const ContactPoint& point, QList<DetailData>& rows,
                                        const QString& entryId) {
    // A main contact point that is none of a phone number, Skype or a web address gives no row.
    if (point.isPhoneNumber())
        addDetail(
            EntryDetailsDataFactory::mainNumberDetailWithNumber(point.displayValue, point.label, point.type),
            rows);
    else if (point.type == ContactPointTypeSkype)
        addDetail(EntryDetailsDataFactory::skypeDetailWithAddress(point.value, point.displayValue), rows);
    else if (point.type == ContactPointTypeWebAddress)
        addDetail(
            EntryDetailsDataFactory::mainHomePageDetailWithUrl(point.value, point.displayValue, entryId),
            rows);
}

void DetailsDataFactory::addAsEntry(const ContactPoint& point, QList<DetailData>& rows,
                                    const QString& entryId) {
    switch (point.type) {
    case ContactPointTypeEmail:
        addDetail(EntryDetailsDataFactory::emailDetailWithAddress(point.displayValue, entryId), rows);
        break;
    case ContactPointTypeMobilePhone:
    case ContactPointTypePhone:
        // When the mobile builder refuses the number, the point still shows as a plain title and
        // value row.
        if (auto row =
                EntryDetailsDataFactory::mobileDetailWithNumber(point.displayValue, point.label, entryId))
            addDetail(row, rows);
        else
            addDetail(EntryDetailsDataFactory::detailWithTitle(point.label, point.displayValue), rows);
        break;
    case ContactPointTypeWebAddress:
        addDetail(EntryDetailsDataFactory::homePageDetailWithUrl(point.value, point.displayValue, entryId),
                  rows);
        break;
    case ContactPointTypeFax:
    case ContactPointTypeUnknown:
    case ContactPointTypeText:
        addDetail(EntryDetailsDataFactory::detailWithTitle(point.label, point.displayValue), rows);
        break;
    default:
        // Every other kind, the social ones included, gives no fact row.
        break;
    }
}

void DetailsDataFactory::addDetail(const std::optional<DetailData>& detail, QList<DetailData>& rows) {
    if (detail)
        rows.append(*detail);
}

QList<DetailsDataSource> DetailsDataFactory::juridicalDetailsSources() const {
    // Sections in this order, each left out when it has no rows.
    QList<DetailsDataSource> sources;
    addToSources(sources, juridicalPropertiesSource());
    addToSources(sources, rolesSource());
    addToSources(sources, shareholdersSource());
    return sources;
}

DetailsDataSource DetailsDataFactory::juridicalPropertiesSource() const {
    QList<DetailData> rows;
    if (m_detailsResult.juridical) {
        // A missing property list reads as empty; properties without a name are skipped.
        for (const TJuridicalProperty& property :
             m_detailsResult.juridical->properties.value_or(QList<TJuridicalProperty>())) {
            if (!property.name.isEmpty())
                addDetail(EntryDetailsDataFactory::detailWithTitle(property.name, property.value), rows);
        }
    }
    return DetailsDataSource(rows, Strings::localized("JuridicalPropertiesTitle"));
}

DetailsDataSource DetailsDataFactory::rolesSource() const {
    QList<DetailData> rows;
    for (const Role& role : m_detailsResult.roles.value_or(QList<Role>()))
        addDetail(dataForRole(role), rows);
    return DetailsDataSource(rows, Strings::localized("RolesTitle"));
}

std::optional<DetailData> DetailsDataFactory::dataForRole(const Role& role) {
    // A role without a description gives no row; one without a result id gives an inert row.
    if (role.entityDescription.isEmpty())
        return std::nullopt;
    DetailData::Action showDetails;
    if (!role.resultId.isEmpty())
        showDetails = [resultId = role.resultId](ui::View*) {
            BaseSearchController::showDetailsForEntry(resultId);
        };
    return DetailData::dataWithIcon({}, role.entityDescription, role.name, showDetails);
}

DetailsDataSource DetailsDataFactory::shareholdersSource() const {
    QList<DetailData> rows;
    if (m_detailsResult.juridical) {
        for (const TShareHolder& holder :
             m_detailsResult.juridical->shareHolders.value_or(QList<TShareHolder>())) {
            if (holder.name.isEmpty())
                continue;
            QString title = holder.name;
            // Title is the holder's name, followed by the birth year in parentheses when there is
            // one.
            if (!holder.birthYear.isEmpty())
                title =
                    Format::fill(QStringLiteral("%@%@"),
                                 {holder.name, Format::fill(QStringLiteral(" (%@)"), {holder.birthYear})});
            // A missing share shows as zero.
            const QString share = Format::fill(QStringLiteral("%.0f%%"), {holder.share.value_or(0.0)});
            addDetail(EntryDetailsDataFactory::detailWithTitle(title, share), rows);
        }
    }
    return DetailsDataSource(rows, Strings::localized("ShareholdersTitle"));
}

void DetailsDataFactory::addToSources(QList<DetailsDataSource>& sources, const DetailsDataSource& source) {
    // Drops empty sections, so a titled section never shows without rows.
    if (source.numberOfDetailsData() > 0)
        sources.append(source);
}

DetailsDataFactory::FinancialDetails DetailsDataFactory::financialDetailsSources() const {
    return financialDataYears();
}

DetailsDataFactory::FinancialDetails DetailsDataFactory::financialDataYears() const {
    FinancialDetails financialDetails;
    // Each record adds its own sections to the shared map.
    for (const TFinancialData& record : m_detailsResult.financial.value_or(QList<TFinancialData>()))
        addFinancialRecord(record, financialDetails);
    return financialDetails;
}

void DetailsDataFactory::addFinancialRecord(const TFinancialData& record,
                                            FinancialDetails& financialDetails) const {
    // Ordered by year, so each record's sections are added in rising year order.
    QMap<qint64, QList<DetailData>> rowsByYear;
    for (const TFinancialSeries& series : record.series.value_or(QList<TFinancialSeries>())) {
        // A series without a name takes its record's name.
        const QString rowTitle = series.name.isEmpty() ? record.name : series.name;
        const QList<TFinancialYearlyFigure> figures =
            series.figures.value_or(QList<TFinancialYearlyFigure>());
        DetailData::Action showChart;
        // The count includes years without a figure, so a series listing two years with only one
        // figure still gets a chart.
        if (figures.size() >= 2)
            showChart = [series, rowTitle, name = entryName()](ui::View*) {
                showGraphForFinancialSeries(series, rowTitle, name);
            };
        for (const TFinancialYearlyFigure& figure : figures) {
            // A year without a figure has nothing to show.
            if (figure.figure)
                rowsByYear[figure.year].append(
                    DetailData::dataWithIcon({}, rowTitle, formattedFigure(*figure.figure), showChart));
        }
    }
    addDetailsData(rowsByYear, record.name, financialDetails);
}

void DetailsDataFactory::addDetailsData(const QMap<qint64, QList<DetailData>>& rowsByYear,
                                        const QString& header, FinancialDetails& financialDetails) {
    // The year as text is the key; several records under the same year each add their own section
    // there, in record order, titled with the record's name.
    for (auto year = rowsByYear.cbegin(); year != rowsByYear.cend(); ++year)
        financialDetails[QString::number(year.key())].append(DetailsDataSource(year.value(), header));
}

void DetailsDataFactory::showGraphForFinancialSeries(const TFinancialSeries& series, const QString& name,
                                                     const QString& entryName) {
    // Titled as the row title, a dash, then the entry's name.
    auto plot = Plot::plotWithTitle(Format::fill(QStringLiteral("%@ - %@"), {name, entryName}));
    for (const TFinancialYearlyFigure& figure : series.figures.value_or(QList<TFinancialYearlyFigure>())) {
        if (figure.figure)
            plot->addValue(static_cast<float>(*figure.figure), static_cast<float>(figure.year));
    }
    AppDelegate::appDelegate()->presentModalController(new PlotController(plot));
}

QString DetailsDataFactory::entryName() const {
    // Company is tried first; any other entry kind gives an empty name.
    if (auto company = std::dynamic_pointer_cast<CompanyEntry>(m_detailsResult.entry))
        return company->name;
    if (auto person = std::dynamic_pointer_cast<PersonEntry>(m_detailsResult.entry))
        return person->name;
    return QString();
}
