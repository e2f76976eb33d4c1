#include "AdWrapperCell.h"

#include "platform/ui/Device.h"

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
    fitAdToCell();
    if (m_layoutTarget)
        m_layoutTarget->setNeedsLayout();
}

// Ads come sized for the screen's width. In a list narrower than the screen (the tablet's pane) an
// ad that reaches past the cell is reduced by the ratio of the two widths, so the whole of it shows.
void AdWrapperCell::fitAdToCell() {
    const QRectF ad = m_adView->frame();
    const qreal width = frame().width();
    const qreal screenWidth = ui::Device::current().screenSize().width();
    if (ad.right() <= width || screenWidth <= width)
        return;
    const qreal scale = width / screenWidth;
    m_adView->setFrame(QRectF(ad.topLeft() * scale, ad.size() * scale));
}

// The ad view goes back to the manager's support, which owns it.
void AdWrapperCell::failedToRetrieveAdForManager(AdManager* /*manager*/) {
    if (m_adView)
        m_adView->removeFromSuperview();
    m_adView = nullptr;
    if (m_layoutTarget)
        m_layoutTarget->setNeedsLayout();
}
