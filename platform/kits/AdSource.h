#pragma once

// Where the ad-network kit's ad spaces get their ads from. GUI thread only.

#include <functional>

#include <QObject>
#include <QString>

#include "platform/kits/AdReply.h"

namespace kits {

class AdSource {
public:
    using Completion = std::function<void(const AdReply& reply)>;

    virtual ~AdSource() = default;
    // Asks for an ad for the slot; done runs once, on the GUI thread, unless the context is gone.
    virtual void fetch(const QString& slotId, QObject* context, Completion done) = 0;
};

} // namespace kits
