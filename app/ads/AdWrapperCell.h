#pragma once

// The ad cell of the result lists: asks its own AdManager for an ad of its type once, shows the
// ad that comes as its only content, within the cell's width (no ad: no height), and has its list
// laid out again.
// GUI thread only. The layout target (the list) is not owned.

#include <QPointer>

#include "app/ads/AdManager.h"
#include "app/ads/AdManagerDelegate.h"
#include "app/lists/BaseCell.h"

class AdWrapperCell : public BaseCell, public AdManagerDelegate {
    Q_OBJECT

public:
    AdWrapperCell(int adType, const QRectF& initialFrame, ui::View* layoutTarget);

    // Only the first call asks for an ad.
    void requestAdOnce();
    int cellAdType() const { return m_adType; }
    ui::View* adView() const { return m_adView; }

    // The cell's own width and the bottom of its lowest visible subview.
    QSizeF sizeThatFits(const QSizeF& size) const override;

    void adManager(AdManager* manager, ui::View* adView) override;
    void failedToRetrieveAdForManager(AdManager* manager) override;

private:
    qreal viewHeight() const;
    void fitAdToCell();

    AdManager m_adManager;
    QPointer<ui::View> m_adView;
    QPointer<ui::View> m_layoutTarget;
    int m_adType = 0;
    bool m_requestAdCalled = false;
};
