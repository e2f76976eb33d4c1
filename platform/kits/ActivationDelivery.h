#pragma once

// Where the social network's kit sends the application's activations. GUI thread only.

#include <QString>

namespace kits {

class ActivationDelivery {
public:
    virtual ~ActivationDelivery() = default;
    virtual void deliverActivation(const QString& appId) = 0;
};

} // namespace kits
