#pragma once

// Gives an ad test a phone of a chosen screen size and the recording ad source, and puts both
// back when it ends.

#include "platform/kits/AdSpace.h"
#include "platform/kits/RecordingAdSource.h"

#include "support/DeviceScope.h"

class AdTestScope {
public:
    explicit AdTestScope(const QSizeF& screenSize = {320, 568}) {
        ui::Device::current().setScreenSize(screenSize);
        kits::AdSpace::setSource(&source);
    }
    ~AdTestScope() { kits::AdSpace::setSource(nullptr); }
    Q_DISABLE_COPY_MOVE(AdTestScope)

    // Answers the oldest open request with a banner of the network's layout size.
    bool answerBanner(int width, int height, kits::AdFormat format = kits::AdFormat::Banner) {
        kits::Ad ad;
        ad.format = format;
        ad.info = {{QStringLiteral("adLayout"),
                    QVariantMap{{QStringLiteral("width"), width}, {QStringLiteral("height"), height}}}};
        return source.answer(kits::AdReply::loaded(ad));
    }

    DeviceScope device{QStringLiteral("7.0")};
    kits::RecordingAdSource source;
};
