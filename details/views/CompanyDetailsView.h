#pragma once

// Hosts a company's details page, on the phone screen and in the tablet details panel: makes the
// page once, in one or two columns with or without its summary, and fills it once. GUI thread
// only; it owns the page.

#include <functional>

#include <QHash>
#include <QPointer>

#include "client/details/DetailsResult.h"
#include "details/views/CompanyDetailsTypeSelectionViewDelegate.h"
#include "details/views/DetailsScrollView.h"
#include "platform/ui/View.h"

class CompanyDetailsView : public ui::View, public CompanyDetailsTypeSelectionViewDelegate {
    Q_OBJECT

public:
    CompanyDetailsView(DetailsResult details, int columnsType, bool summaryHidden);

    const DetailsResult& details() const { return m_details; }
    DetailsScrollView* cachedDetailsScrollView() const { return m_cachedDetailsScrollView; }
    ui::View* currentTab() const { return m_currentTab; }

    // Shows the page, made and filled on the first call only.
    void showDetails();
    void showTabInView(ui::View* tab);
    void putTabOfType(int type, ui::View* tab);
    ui::View* getTabOfType(int type) const;
    ui::View* ensureTabOfType(int type, const std::function<ui::View*()>& creationBlock);

    void layoutSubviews() override;
    // The selector's choice does not concern this view.
    void detailsTypeSelectionView(DetailsTypeSelectionView* view, int selectedType) override;

private:
    DetailsResult m_details;
    int m_columnsType;
    bool m_summaryHidden;
    QHash<int, QPointer<ui::View>> m_tabs;
    QPointer<ui::View> m_currentTab;
    QPointer<DetailsScrollView> m_cachedDetailsScrollView;
};
