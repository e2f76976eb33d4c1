#pragma once

// A company's details page in the running app, reached as a person reaches it (a search from the
// main menu, the companies' list, the first company), and its action rows tapped.

#include "../../details/DetailsPageRows.h"
#include "../RunningApp.h"
#include "app/results/CompanyEntryCell.h"
#include "app/search/ResultTypeSelectionView.h"
#include "app/search/SearchTabletController.h"
#include "details/views/CompanyDetailsPhoneController.h"
#include "details/views/CompanyDetailsView.h"
#include "platform/foundation/Strings.h"

// The details page the search shows: a screen of its own on a phone, the search screen's sliding
// panel on a tablet; nullptr while none is shown.
inline DetailsScrollView* shownDetailsPage(const RunningApp& app, BaseSearchController* search) {
    if (auto* tablet = qobject_cast<SearchTabletController*>(search)) {
        return tablet->animationLogic()->isDetailsDisplayed()
                   ? tablet->companyDetailsView()->cachedDetailsScrollView()
                   : nullptr;
    }
    auto* phone = app.frontAs<CompanyDetailsPhoneController>();
    return phone ? phone->detailsView()->cachedDetailsScrollView() : nullptr;
}

// The first company found for the query; its page once its rows are in, nullptr when none came.
inline DetailsScrollView* openACompanysDetails(RunningApp& app,
                                               const QString& query = QStringLiteral("hansen")) {
    app.searchFromMenu(query);
    BaseSearchController* search = app.waitForResults();
    if (!search)
        return nullptr;
    app.selectList(search, ResultTypeSelectionView::kCompanies);
    // The companies come from the service too.
    CompanyEntryCell* company = nullptr;
    if (!app.waitFor([&] {
            return (company = RunningApp::firstRow<CompanyEntryCell>(search->resultScrollView())) != nullptr;
        }))
        return nullptr;
    app.tap(company);
    // The details come from the service: the page is whole once its rows are in.
    DetailsScrollView* page = nullptr;
    app.waitFor([&] {
        page = shownDetailsPage(app, search);
        return page && actionRowTitled(page, foundation::Strings::localized("SaveContactTitle"));
    });
    return page;
}

// Taps the page's action row whose title has the key, scrolled into sight; false when there is none.
inline bool tapActionRow(RunningApp& app, DetailsScrollView* page, const char* titleKey) {
    ActionDetailCell* row = actionRowTitled(page, foundation::Strings::localized(titleKey));
    if (!row)
        return false;
    // The tablet's panel may still be sliding in.
    app.settle();
    ui::ScrollView* scroll = page->scrollView();
    if (!scroll->bounds().contains(row->convertRect(row->bounds(), scroll)))
        scrollIntoSight(page, row);
    app.tap(row);
    return true;
}
