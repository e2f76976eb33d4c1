/*
 * Returns the installed source when there is one; otherwise it builds one HttpAdSource from the
 * bundle entry on first use, parented to the application object.
 */
#include "InstallableAdSource.h"

#include <QCoreApplication>

#include "platform/foundation/Bundle.h"

namespace kits {

InstallableAdSource::InstallableAdSource(QString endpointKey, QString placementKey)
    : m_endpointKey(std::move(endpointKey))
    , m_placementKey(std::move(placementKey)) {}

AdSource& InstallableAdSource::get() {
    if (m_installed)
        return *m_installed;
    // QPointer clears itself if the application deletes the source, so a later get builds a new
    // one; the bundle entry is read only when that happens.
    if (!m_bundleSource)
        m_bundleSource =
            new HttpAdSource(QUrl(foundation::Bundle::infoDictionary().value(m_endpointKey).toString()),
                             m_placementKey, QCoreApplication::instance());
    return *m_bundleSource;
}

} // namespace kits
