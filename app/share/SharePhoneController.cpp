/*
 * On load, adds a ShareView that fills the root view and resizes with it, gives it the action
 * source, then builds its rows.
 */
#include "SharePhoneController.h"

#include "app/share/ShareViewActionSourceFactory.h"
#include "platform/foundation/Strings.h"

void SharePhoneController::viewDidLoad() {
    BaseController::viewDidLoad();
    m_shareView = new ShareView(view()->bounds());
    m_shareView->setAutoresizingMask(ui::FlexibleWidth | ui::FlexibleHeight);
    view()->addSubview(m_shareView);
    setTitle(foundation::Strings::localized(QStringLiteral("NavTitleShare")));
    // Must come before reloadData, since the rows are made from the source.
    m_shareView->setActionSource(ShareViewActionSourceFactory::makeActionSource(this));
    m_shareView->reloadData();
}
