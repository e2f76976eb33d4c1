#pragma once

// A test double for the social network's kit: keeps the app id of every activation instead of
// sending it.

#include <QStringList>

#include "platform/kits/ActivationDelivery.h"

namespace kits {

class RecordingActivationDelivery final : public ActivationDelivery {
public:
    void deliverActivation(const QString& appId) override { activations.append(appId); }

    QStringList activations;
};

} // namespace kits
