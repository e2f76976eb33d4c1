#include "AdWrapperCell.h"

namespace {

const QString kIgnoredCellData = QStringLiteral("ignore");

} // namespace

AdWrapperCell::AdWrapperCell(int adType, const QRectF& initialFrame, ui::View* layoutTarget)
    : BaseCell(kIgnoredCellData, false)
    , m_adManager(this)
    , m_layoutTarget(layoutTarget)
    , m_adType(adType) {
    setFrame(initialFrame);
    hideDisclosureButton();
}

void AdWrapperCell::requestAdOnce() {
    if (m_requestAdCalled)
        return;
    m_requestAdCalled = true;
    m_adManager.requestAdViewForType(m_adType);
}

QSizeF AdWrapperCell::sizeThatFits(const QSizeF& /*size*/) const {
    return {frame().width(), viewHeight()};
}

qreal AdWrapperCell::viewHeight() const {
    qreal height = 0;
    for (const ui::View* subview : subviews()) {
        if (!subview->isHidden())
            height = qMax(height, subview->frame().bottom());
    }
    return height;
}

void AdWrapperCell::adManager(AdManager* /*manager*/, ui::View* adView) {
    if (adView != m_adView) {
        if (m_adView)
            m_adView->removeFromSuperview();
        m_adView = adView;
        addSubview(adView);
    }
    if (m_layoutTarget)
        m_layoutTarget->setNeedsLayout();
}

// The ad view goes back to the manager's support, which owns it.
void AdWrapperCell::failedToRetrieveAdForManager(AdManager* /*manager*/) {
    if (m_adView)
        m_adView->removeFromSuperview();
    m_adView = nullptr;
    if (m_layoutTarget)
        m_layoutTarget->setNeedsLayout();
}
