/*
 * Builds the banner view from its registered interface and swaps empty placeholders for a built
 * instance. loadInstanceFromNib registers the builder, then loads by name. buildFromInterface
 * makes a 320 by 50 view with the banner image view and calls awakeFromNib, whose tap recognizer
 * forwards to tapInvoked and the click block. awakeAfterUsingCoder runs when an interface file
 * decodes a placeholder.
 */
#include "CommercialView.h"

#include "platform/ui/ImageView.h"
#include "platform/ui/NibRegistry.h"
#include "platform/ui/TapGestureRecognizer.h"

#include "lib/QVView.h"

namespace {

constexpr QSizeF kAdInterfaceSize{320, 50};

} // namespace

CommercialView::CommercialView(const QRectF& frame)
    : ui::View(frame) {}

CommercialView* CommercialView::loadInstanceFromNib() {
    // The function-local static runs its lambda once, so the builder is registered before the
    // first load and never again.
    static const bool registered = [] {
        ui::NibRegistry::registerBuilder(kNibName, [] { return buildFromInterface(); });
        return true;
    }();
    Q_UNUSED(registered);
    return qobject_cast<CommercialView*>(QVView::loadFromNibNamed(kNibName));
}

// The interface file: the banner image view filling the view.
CommercialView* CommercialView::buildFromInterface() {
    auto* view = new CommercialView(QRectF(QPointF(0, 0), kAdInterfaceSize));
    view->m_bannerView = new ui::ImageView();
    view->m_bannerView->setFrame(view->bounds());
    view->m_bannerView->setAutoresizingMask(ui::FlexibleWidth | ui::FlexibleHeight);
    view->addSubview(view->m_bannerView);
    view->awakeFromNib();
    return view;
}

CommercialView* CommercialView::awakeAfterUsingCoder() {
    // Only buildFromInterface sets a banner view, so a placeholder lacks one and is replaced; a
    // built view answers itself and is not replaced again.
    return isEmptyPlaceHolder() ? QVView::takePlaceOf(loadInstanceFromNib(), *this) : this;
}

void CommercialView::awakeFromNib() {
    configureBanner();
}

void CommercialView::configureBanner() {
    m_bannerView->setImage(ui::Image::named(kBannerImageName));
    m_bannerView->setUserInteractionEnabled(true);
    m_bannerView->addGestureRecognizer(new ui::TapGestureRecognizer([this] { tapInvoked(); }));
}

void CommercialView::tapInvoked() {
    if (m_onClickBlock)
        m_onClickBlock();
}
