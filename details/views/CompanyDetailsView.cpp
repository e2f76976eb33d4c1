/*
 * Shows one tab at a time, filling its bounds. showDetails makes the details page as that tab,
 * reuses it on later calls and gives it a data source only once. The tab table, keyed by type,
 * lets callers make tabs on demand and find them again. The selector callback is accepted and
 * ignored.
 */
#include "CompanyDetailsView.h"

#include "details/views/CompanyEntryDetailsDataSource.h"
#include "details/views/DetailsScrollView.h"

CompanyDetailsView::CompanyDetailsView(DetailsResult details, int columnsType, bool summaryHidden)
    : m_details(std::move(details))
    , m_columnsType(columnsType)
    , m_summaryHidden(summaryHidden) {}

void CompanyDetailsView::showDetails() {
    // The column and summary flags from construction are applied only here, when the page is first
    // made.
    if (!m_cachedDetailsScrollView) {
        m_cachedDetailsScrollView = DetailsScrollView::loadInstanceFromNib();
        m_cachedDetailsScrollView->setColumnsType(m_columnsType);
        m_cachedDetailsScrollView->setSummaryHidden(m_summaryHidden);
    }
    showTabInView(m_cachedDetailsScrollView);
    // Filled only while the page has no data source, so repeated calls do not reload it.
    if (!m_cachedDetailsScrollView->dataSource()) {
        m_cachedDetailsScrollView->setDataSource(std::make_shared<CompanyEntryDetailsDataSource>(m_details));
        m_cachedDetailsScrollView->reloadData();
    }
}

void CompanyDetailsView::showTabInView(ui::View* tab) {
    // Showing the current tab again does nothing.
    if (tab == m_currentTab)
        return;
    if (m_currentTab)
        m_currentTab->removeFromSuperview();
    // No type selector stands above the page, so it starts at the top.
    tab->setFrame(QRectF(0, 0, frame().width(), frame().height()));
    addSubview(tab);
    m_currentTab = tab;
    // Marked for layout, so layoutSubviews later fits it to the bounds again.
    tab->setNeedsLayout();
}

void CompanyDetailsView::putTabOfType(int type, ui::View* tab) {
    m_tabs.insert(type, tab);
}

ui::View* CompanyDetailsView::getTabOfType(int type) const {
    // Null for an unknown type, and also for a stored tab that has been destroyed, since its
    // QPointer then reads null.
    return m_tabs.value(type);
}

ui::View* CompanyDetailsView::ensureTabOfType(int type, const std::function<ui::View*()>& creationBlock) {
    if (ui::View* tab = getTabOfType(type))
        return tab;
    // The block runs only when no live tab of that type is stored, and its result is stored as it
    // is.
    ui::View* created = creationBlock();
    putTabOfType(type, created);
    return created;
}

void CompanyDetailsView::layoutSubviews() {
    if (m_currentTab)
        m_currentTab->setFrame(bounds());
}

void CompanyDetailsView::detailsTypeSelectionView(DetailsTypeSelectionView* /*view*/, int /*selectedType*/) {}
