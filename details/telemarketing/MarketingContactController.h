#pragma once

// The screen that keeps one contact in the address book holding every number telemarketers call
// from now, so such a call shows up under that contact. It fetches the numbers, creates the
// contact (in a source the user picks when the address book has several and no local one) and
// has a MarketingContactHelper write the numbers on a thread of its own. GUI thread only; the
// running request is cancelled when the screen goes.

#include <memory>

#include <QHash>
#include <QPointer>
#include <QStringList>

#include "app/BaseController.h"
#include "app/alerts/AlertView.h"
#include "client/request/AsyncDataRequest.h"
#include "lib/QVAddressBookHelper.h"

#include "MarketingContactHelper.h"
#include "MarketingContactHelperDelegate.h"

namespace ui {
class ActionSheet;
class Button;
class Label;
} // namespace ui

class MarketingContactController : public BaseController,
                                   public AsyncDataRequestDelegate,
                                   public MarketingContactHelperDelegate {
    Q_OBJECT

public:
    MarketingContactController();

    void viewDidLoad() override;
    void viewDidAppear(bool animated) override;
    void viewDidLayoutSubviews() override;

    void addButtonTouched();

    void asyncDataRequest(AsyncDataRequest* request, const foundation::Error& error) override;
    void asyncDataRequest(AsyncDataRequest* request,
                          const std::shared_ptr<const TBaseResponse>& response) override;

    void marketingContactHelperStatusUpdated(const QString& status) override;
    void marketingContactHelperContactAdded(qint64 numberCount) override;
    void marketingContactHelperContactNotSaved(const foundation::Error& error) override;

    // The source chooser's answer: a recorded source gets the new contact, anything else cancels.
    void actionSheet(ui::ActionSheet* actionSheet, int buttonIndex);

    ui::Label* label() const { return m_label; }
    ui::Button* addButton() const { return m_addButton; }

private:
    void addressBookAccessGranted();
    void createContact();
    void showSourceChooser(const QList<QVAddressBookSource>& sources);
    // Marks and saves the new contact, then writes the numbers into it; a failed save is shown instead.
    void finishCreatingContact(std::optional<QVAddressBookContact> contact);
    void updateContact();
    void dismissAlertView();
    void showContactAddedAlert(qint64 numberCount);
    // Back to the button, with the error alert.
    void showSaveError(const foundation::Error& error);

    ui::Label* m_label = nullptr;
    ui::Button* m_addButton = nullptr;
    QPointer<AlertView> m_alertView;
    std::unique_ptr<AsyncDataRequest> m_request;
    std::unique_ptr<QVAddressBookHelper> m_addressBookHelper;
    QHash<QString, QVAddressBookSource> m_addressBookSources;
    std::shared_ptr<MarketingContactHelper> m_helper;
    QStringList m_marketingContactNumbers;
};
