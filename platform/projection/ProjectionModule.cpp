// The entry point of the projection module, which the map kit loads with its first projection.

#include "ProjTransformer.h"

extern "C" Q_DECL_EXPORT mapkit::CoordinateTransformer* createCoordinateTransformer() {
    return new mapkit::ProjTransformer;
}
