/*
 * Reads a route dictionary into a plain value: the constructor pulls the box, steps, line and
 * time, then derives the distance and toll sums from the steps. The static formatters turn metres
 * and minutes into display texts through the string tables, and description renders everything for
 * logs.
 */
#include "Directions.h"

#include <cmath>

#include <QStringList>

#include "maps/MapKitText.h"
#include "maps/RouteStepOperations.h"
#include "platform/foundation/Format.h"
#include "platform/foundation/Strings.h"
#include "platform/mapkit/RouteReply.h"

using foundation::Format;
using foundation::Strings;
using mapkit::RouteReply;
using mapkit::RouteStep;

namespace {

// Metres below which distances stay in whole metres: 1099 reads "1099 m", 1100 reads "1.1 km".
constexpr double kKilometreThreshold = 1100;

// "(a, b, c)": a list as log texts show it.
template <typename T, typename Describe> QString describeList(const QList<T>& items, Describe describe) {
    QStringList texts;
    for (const T& item : items)
        texts << describe(item);
    return QLatin1Char('(') + texts.join(QStringLiteral(", ")) + QLatin1Char(')');
}

} // namespace

Directions::Directions(const QVariantMap& route)
    : m_box(route.value(RouteReply::kBoundingBoxKey).value<mapkit::BoundingBox>())
    , m_directions(route.value(RouteReply::kDescriptionKey).value<QList<RouteStep>>())
    , m_coordinates(route.value(RouteReply::kGeometryKey).value<QList<mapkit::Coordinate>>())
    , m_costTime(route.value(RouteReply::kRouteCostKey).toMap().value(RouteReply::kTimeKey).toDouble()) {
    calculateTotals();
}

void Directions::calculateTotals() {
    // The steps carry a running total, so the last one holds the route's length; no steps give 0.
    m_distance = m_directions.isEmpty() ? 0 : m_directions.last().accumulatedDistance;
    m_costTollCar = 0;
    m_costTollLorry = 0;
    m_costTollMc = 0;
    // Only toll-station steps add to the sums; every other kind is skipped.
    for (const RouteStep& step : std::as_const(m_directions)) {
        if (step.kind != RouteStep::TollStation)
            continue;
        m_costTollCar += step.carToll;
        m_costTollLorry += step.lorryToll;
        m_costTollMc += step.motorcycleToll;
    }
}

QString Directions::timeFormatted() const {
    // Below one minute, 0 included, the time shows as one minute.
    return formatTime(m_costTime < 1 ? 1 : m_costTime);
}

bool Directions::hasTollCost() const {
    return m_costTollMc + m_costTollLorry + m_costTollCar > 0;
}

QString Directions::formatDistance(double metres) {
    if (metres < kKilometreThreshold)
        return Format::fill(QStringLiteral("%.0f m"), {metres});
    return Format::fill(QStringLiteral("%.1f km"), {metres / 1000});
}

QString Directions::formatTime(double minutes) {
    QString text;
    // Strictly above 60, so exactly 60 reads as 60 minutes; 125 gives 2 hours with 5 minutes left.
    if (minutes > 60) {
        const double hours = std::floor(minutes / 60);
        text += Format::fill(QStringLiteral("%.0f "), {hours}) +
                Strings::localized(hours == 1 ? QStringLiteral("DirectionsUnitHour")
                                              : QStringLiteral("DirectionsUnitHours"));
        minutes -= 60 * hours;
    }
    // The joining word appears only when hours were written.
    if (!text.isEmpty())
        text += Strings::localized(QStringLiteral("DirectionsUnitAnd"));
    // Fractions are dropped, so 61.5 reads as 1 hour and 1 minute; the singular word is used only
    // for exactly 1.
    const double wholeMinutes = std::floor(minutes);
    return text + Format::fill(QStringLiteral("%.0f "), {wholeMinutes}) +
           Strings::localized(wholeMinutes == 1 ? QStringLiteral("DirectionsUnitMinute")
                                                : QStringLiteral("DirectionsUnitMinutes"));
}

QString Directions::description() const {
    return Format::fill(QStringLiteral("Time: %.1f, box: %@, directions: %@, coordinates: %@"),
                        {m_costTime, MapKitText::describe(m_box),
                         describeList(m_directions, &RouteStepOperations::description),
                         describeList(m_coordinates, [](const mapkit::Coordinate& coordinate) {
                             return MapKitText::describe(coordinate);
                         })});
}
