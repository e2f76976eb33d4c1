/*
 * Records the type and forwards each request to one WidespaceAdSupport, made with this manager on
 * the first request and kept for later ones.
 */
#include "AdManager.h"

#include "app/ads/WidespaceAdSupport.h"

AdManager::AdManager(AdManagerDelegate* delegate, QObject* parent)
    : QObject(parent)
    , m_delegate(delegate) {}

AdManager::~AdManager() = default;

void AdManager::requestAdViewForType(int type) {
    m_requestType = type;
    if (!m_widespaceAdSupport)
        m_widespaceAdSupport = std::make_unique<WidespaceAdSupport>(this);
    m_widespaceAdSupport->updateForType(m_requestType);
}
