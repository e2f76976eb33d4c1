#pragma once

// The ad source of one kind of ad view: the one a test installed, else an HTTP source to the
// endpoint named by a bundle entry, made on first use and owned by the application (so it goes
// before Qt Network does). GUI thread only.

#include <QPointer>
#include <QString>

#include "platform/kits/HttpAdSource.h"

namespace kits {

class InstallableAdSource {
public:
    InstallableAdSource(QString endpointKey, QString placementKey);

    // Not owned; nullptr restores the HTTP source.
    void install(AdSource* source) { m_installed = source; }
    AdSource& get();

private:
    QString m_endpointKey;
    QString m_placementKey;
    AdSource* m_installed = nullptr;
    QPointer<HttpAdSource> m_bundleSource;
};

} // namespace kits
