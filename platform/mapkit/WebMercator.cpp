#include "WebMercator.h"

#include <cmath>

#include <QHash>
#include <QString>

#include <proj.h>

namespace mapkit {

namespace {

// One thread's PROJ context and its transformations, keyed by (source code, target code).
class ThreadTransforms {
public:
    ThreadTransforms()
        : m_context(proj_context_create()) {}
    ~ThreadTransforms() {
        for (PJ* transform : std::as_const(m_transforms)) {
            proj_destroy(transform);
        }
        proj_context_destroy(m_context);
    }
    Q_DISABLE_COPY_MOVE(ThreadTransforms)

    // nullptr when PROJ knows no such transformation.
    PJ* between(int sourceCode, int targetCode) {
        const auto key = qMakePair(sourceCode, targetCode);
        if (!m_transforms.contains(key)) {
            m_transforms.insert(
                key, proj_create_crs_to_crs(m_context, epsg(sourceCode), epsg(targetCode), nullptr));
        }
        return m_transforms.value(key);
    }

    static ThreadTransforms& current() {
        thread_local ThreadTransforms transforms;
        return transforms;
    }

private:
    static QByteArray epsg(int code) { return QStringLiteral("EPSG:%1").arg(code).toLatin1(); }

    PJ_CONTEXT* m_context;
    QHash<QPair<int, int>, PJ*> m_transforms;
};

// (first, second) in the source system's axis order, or nothing when it cannot be converted.
std::optional<QPointF> transform(int sourceCode, int targetCode, double first, double second) {
    PJ* transformation = ThreadTransforms::current().between(sourceCode, targetCode);
    if (!transformation) {
        return std::nullopt;
    }
    const PJ_COORD result = proj_trans(transformation, PJ_FWD, proj_coord(first, second, 0, 0));
    if (!std::isfinite(result.v[0]) || !std::isfinite(result.v[1])) {
        return std::nullopt;
    }
    return QPointF(result.v[0], result.v[1]);
}

} // namespace

QPointF WebMercator::project(const Coordinate& coordinate) {
    const double first = coordinate.crs == Coordinate::kWgs84
                             ? std::clamp(coordinate.x, -kMaxLatitude, kMaxLatitude)
                             : coordinate.x;
    return transform(coordinate.crs, kCode, first, coordinate.y).value_or(QPointF());
}

Coordinate WebMercator::unproject(const QPointF& metres) {
    const QPointF degrees = transform(kCode, Coordinate::kWgs84, metres.x(), metres.y()).value_or(QPointF());
    return Coordinate{degrees.x(), degrees.y(), Coordinate::kWgs84};
}

} // namespace mapkit
