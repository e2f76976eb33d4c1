/*
 * Wraps a PROJ context and a cache of transformations keyed by the source and target EPSG codes.
 * Each transformation is created on first request, and all of them are destroyed before the
 * context in the destructor.
 */
#include "ProjTransformer.h"

#include <cmath>

#include <QByteArray>
#include <QString>

namespace mapkit {

namespace {

QByteArray epsg(int code) {
    return QStringLiteral("EPSG:%1").arg(code).toLatin1();
}

} // namespace

ProjTransformer::ProjTransformer()
    : m_context(proj_context_create()) {}

ProjTransformer::~ProjTransformer() {
    for (PJ* transform : std::as_const(m_transforms)) {
        proj_destroy(transform);
    }
    proj_context_destroy(m_context);
}

// A non-finite x or y in the result, which PROJ returns when it fails, counts as no result.
std::optional<QPointF> ProjTransformer::transform(int sourceCode, int targetCode, const QPointF& position) {
    PJ* transformation = between(sourceCode, targetCode);
    if (!transformation) {
        return std::nullopt;
    }
    const PJ_COORD result = proj_trans(transformation, PJ_FWD, proj_coord(position.x(), position.y(), 0, 0));
    if (!std::isfinite(result.v[0]) || !std::isfinite(result.v[1])) {
        return std::nullopt;
    }
    return QPointF(result.v[0], result.v[1]);
}

PJ* ProjTransformer::between(int sourceCode, int targetCode) {
    const auto key = qMakePair(sourceCode, targetCode);
    // A failed creation is stored as nullptr too, so it is not tried again for the same pair.
    if (!m_transforms.contains(key)) {
        m_transforms.insert(key,
                            proj_create_crs_to_crs(m_context, epsg(sourceCode), epsg(targetCode), nullptr));
    }
    return m_transforms.value(key);
}

} // namespace mapkit
