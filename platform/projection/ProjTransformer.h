#pragma once

// The coordinate transformer of the projection module: PROJ's transformations between EPSG reference
// systems, each made on first use and kept. One thread only: each thread makes its own.

#include <QHash>
#include <QPair>

#include <proj.h>

#include "platform/mapkit/CoordinateTransformer.h"

namespace mapkit {

class ProjTransformer final : public CoordinateTransformer {
public:
    ProjTransformer();
    ~ProjTransformer() override;
    Q_DISABLE_COPY_MOVE(ProjTransformer)

    std::optional<QPointF> transform(int sourceCode, int targetCode, const QPointF& position) override;

private:
    // nullptr when PROJ knows no such transformation.
    PJ* between(int sourceCode, int targetCode);

    PJ_CONTEXT* m_context;
    QHash<QPair<int, int>, PJ*> m_transforms;
};

} // namespace mapkit
