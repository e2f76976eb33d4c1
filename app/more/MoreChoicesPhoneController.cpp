/*
 * Builds the phone's more-choices screen in code and routes its taps. viewDidLoad fits the list
 * into the view above the version label, lets both follow the view's size, and makes the
 * controller the list's delegate. onChoiceSelected pushes a screen for the three in-app choices
 * and hands the rest to ChoiceHelper to open their web page.
 */
#include "MoreChoicesPhoneController.h"

#include "app/more/ChoiceHelper.h"
#include "app/share/SharePhoneController.h"
#include "app/style/DesignElements.h"
#include "details/contacts/UpdateContactsController.h"
#include "details/telemarketing/MarketingContactController.h"

// The interface: the list filling the screen inside the margins, the version label at the bottom.
void MoreChoicesPhoneController::viewDidLoad() {
    BaseController::viewDidLoad();
    const QRectF bounds = view()->bounds();
    // Example: a view 480 points tall gives labelY = 480 - 10 - 30 = 440. The list then runs from
    // y 10 with a height of 420, leaving a 10-point gap above the label.
    const double labelY = bounds.height() - kMargin - kVersionLabelHeight;
    m_moreChoicesView =
        new MoreChoicesView(QRectF(kMargin, kMargin, bounds.width() - 2 * kMargin, labelY - 2 * kMargin));
    m_moreChoicesView->setAutoresizingMask(ui::FlexibleWidth | ui::FlexibleHeight);
    m_versionLabel =
        MoreChoicesView::makeVersionLabel(QRectF(0, labelY, bounds.width(), kVersionLabelHeight));
    // The list stretches in height, while the label keeps its height and only its top margin
    // flexes.
    m_versionLabel->setAutoresizingMask(ui::FlexibleWidth | ui::FlexibleTopMargin);
    view()->addSubview(m_moreChoicesView);
    view()->addSubview(m_versionLabel);
    view()->setBackgroundColor(DesignElements::backgroundGreyColor());
    styleChoicesView();
    m_moreChoicesView->setDelegate(this);
}

void MoreChoicesPhoneController::styleChoicesView() {
    DesignElements::configureGuiGroupBorderForView(m_moreChoicesView);
}

void MoreChoicesPhoneController::onChoiceSelected(int choice) {
    switch (choice) {
    case ChoiceHelper::MarketingContact:
        pushViewController(new MarketingContactController);
        break;
    case ChoiceHelper::Share:
        pushViewController(new SharePhoneController);
        break;
    case ChoiceHelper::UpdateContacts:
        pushViewController(new UpdateContactsController);
        break;
    // Any other value, including an unknown one, goes to ChoiceHelper, which opens a page only
    // when the choice has one.
    default:
        ChoiceHelper::openPageForValue(choice);
        break;
    }
}
