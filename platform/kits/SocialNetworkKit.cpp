/*
 * Sends an activation report with the bundle's app id through whichever delivery is installed,
 * falling back to one HTTP delivery made lazily for the bundle's endpoint. The installed pointer
 * and the fallback are process-wide statics, so setDelivery affects every later activateApp call.
 */
#include "SocialNetworkKit.h"

#include <QCoreApplication>
#include <QPointer>

#include "platform/foundation/Bundle.h"
#include "platform/kits/HttpActivationDelivery.h"

namespace kits {

namespace {

// Not owned; the caller must keep it alive until it installs another delivery or nullptr.
ActivationDelivery* installedActivationDelivery = nullptr;

} // namespace

void SocialNetworkKit::activateApp() {
    delivery().deliverActivation(appId());
}

QString SocialNetworkKit::appId() {
    return foundation::Bundle::infoDictionary().value(QStringLiteral("SocialNetworkAppID")).toString();
}

void SocialNetworkKit::setDelivery(ActivationDelivery* delivery) {
    installedActivationDelivery = delivery;
}

ActivationDelivery& SocialNetworkKit::delivery() {
    if (installedActivationDelivery)
        return *installedActivationDelivery;
    // Made on first use and owned by the application, so it goes before Qt Network does.
    static QPointer<HttpActivationDelivery> bundleDelivery;
    if (!bundleDelivery)
        bundleDelivery = new HttpActivationDelivery(HttpActivationDelivery::bundleEndpoint(),
                                                    QCoreApplication::instance());
    return *bundleDelivery;
}

} // namespace kits
