#pragma once

// Reaching the screens of a running app that work on the address book, by taps as a person does:
// the save-contact screen from a company's details, the contact editor it shows, the
// telemarketing-warning screen and the contact updates from the menus. Each gives nullptr when
// its screen does not come.

#include <gtest/gtest.h>

#include "CompanyDetailsInTheApp.h"
#include "app/more/ChoiceHelper.h"
#include "app/more/MoreChoicesPhoneController.h"
#include "app/more/MoreChoicesTabletController.h"
#include "app/more/MoreChoicesView.h"
#include "details/contacts/SaveContactController.h"
#include "details/contacts/UpdateContactsController.h"
#include "details/contacts/UpdateContactsTabletController.h"
#include "details/telemarketing/MarketingContactController.h"
#include "platform/addressbook/NewPersonViewController.h"
#include "platform/foundation/Strings.h"
#include "platform/ui/NavigationBar.h"

// The contact editor that the navigation shows; nullptr when it shows another screen.
inline addressbook::NewPersonViewController* editorOf(ui::NavigationController* editing) {
    return qobject_cast<addressbook::NewPersonViewController*>(editing->topViewController());
}

class ContactScreens {
public:
    explicit ContactScreens(RunningApp& app)
        : m_app(app) {}

    // From the first company found for the query.
    SaveContactController* openSaveContact(const QString& query = QStringLiteral("hansen")) {
        DetailsScrollView* page = openACompanysDetails(m_app, query);
        if (!page || !tapActionRow(m_app, page, "SaveContactTitle"))
            return nullptr;
        // The row runs its action once its highlight has shown.
        m_app.waitFor([this] { return m_app.frontAs<SaveContactController>() != nullptr; });
        return m_app.frontAs<SaveContactController>();
    }
    // The contact editor's navigation that the save-contact screen shows over itself, once there.
    ui::NavigationController* waitForEditor(SaveContactController* save) {
        ui::NavigationController* shown = nullptr;
        m_app.waitFor([&] {
            shown = qobject_cast<ui::NavigationController*>(save->presentedViewController());
            return shown && editorOf(shown);
        });
        m_app.settle();
        return shown;
    }
    // Taps the editor's "Ferdig".
    void tapDone(ui::NavigationController* editing) {
        const QList<ui::View*> doneButtons = editing->navigationBar()->rightViews();
        ASSERT_FALSE(doneButtons.isEmpty());
        m_app.tap(doneButtons.first());
    }
    MoreChoicesView* openMoreChoices() {
        m_app.tap(m_app.menu()->settingsIcon());
        if (auto* phone = m_app.frontAs<MoreChoicesPhoneController>())
            return phone->moreChoicesView();
        auto* tablet = m_app.frontAs<MoreChoicesTabletController>();
        return tablet ? tablet->moreChoicesView() : nullptr;
    }
    MarketingContactController* openTelemarketingWarning() {
        MoreChoicesView* choices = openMoreChoices();
        if (!choices)
            return nullptr;
        m_app.tap(choices->entryViewAtIndex(ChoiceHelper::MarketingContact));
        if (auto* phone = m_app.frontAs<MarketingContactController>())
            return phone;
        auto* tablet = m_app.frontAs<MoreChoicesTabletController>();
        const QList<ui::ViewController*> pane =
            tablet ? tablet->childViewControllers() : QList<ui::ViewController*>();
        return pane.isEmpty() ? nullptr : qobject_cast<MarketingContactController*>(pane.last());
    }
    // The tablet's menu offers the contact update; the phone's more-choices menu does.
    UpdateContactsController* openContactUpdates() {
        if (MainMenuGridCell* cell =
                m_app.gridCellTitled(foundation::Strings::localized("MainMenuButtonUpdateContacts")))
            m_app.tap(cell);
        else if (MoreChoicesView* choices = openMoreChoices())
            m_app.tap(choices->entryViewAtIndex(ChoiceHelper::UpdateContacts));
        if (auto* tablet = m_app.frontAs<UpdateContactsTabletController>())
            return tablet->contactsController();
        return m_app.frontAs<UpdateContactsController>();
    }

private:
    RunningApp& m_app;
};
