#pragma once

// What a screen or cell asks for an ad of a given AdType; the answer comes to its delegate.
// GUI thread only. The delegate is not owned; the manager owns its WidespaceAdSupport, made on
// the first request.

#include <memory>

#include <QObject>

#include "platform/ui/WeakDelegate.h"

#include "app/ads/AdManagerDelegate.h"

class WidespaceAdSupport;

class AdManager : public QObject {
    Q_OBJECT

public:
    explicit AdManager(AdManagerDelegate* delegate, QObject* parent = nullptr);
    // A manager is made for the one that gets its answers.
    AdManager() = delete;
    ~AdManager() override;

    AdManagerDelegate* delegate() const { return m_delegate.get(); }
    int requestType() const { return m_requestType; }
    WidespaceAdSupport* widespaceAdSupport() const { return m_widespaceAdSupport.get(); }

    void requestAdViewForType(int type);

private:
    ui::WeakDelegate<AdManagerDelegate> m_delegate;
    std::unique_ptr<WidespaceAdSupport> m_widespaceAdSupport;
    int m_requestType = 0;
};
