// Feeds arbitrary bytes, as the route service's JSON reply, to the route reader and makes the dictionary
// that route callbacks carry.

#include <QJsonDocument>

#include "platform/mapkit/RoutePlanner.h"

#include "FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const FuzzInput input(data, size);
    mapkit::RoutePlanner::routeFromReply(QJsonDocument::fromJson(input.bytes()).object()).toDictionary();
    return 0;
}
