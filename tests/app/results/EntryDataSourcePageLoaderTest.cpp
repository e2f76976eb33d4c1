/*
 * Tests how an entry data source's page loader pages through a three-page company search. Bottom
 * pulls append pages found in the paging context without any request. A third page drops the first
 * page and the ad row, and a top pull brings them back. A page matching neither end is ignored,
 * and a failed request shows an alert and frees the list. HeldRequests records every request the
 * loader makes instead of sending it, so a test can read its url and tag and fail it through
 * HeldRequest::fail.
 */
#include <memory>

#include <gtest/gtest.h>

#include "../AlertTest.h"
#include "ResultEntries.h"
#include "app/ads/AdType.h"
#include "app/ads/AdWrapperCell.h"
#include "app/lists/BaseCellScrollView.h"
#include "app/results/CompanyEntryCell.h"
#include "app/results/EntryDataSource.h"
#include "app/results/EntryDataSourcePageLoader.h"
#include "app/results/HeaderEntryCell.h"
#include "app/lists/PullUpdateHelper.h"
#include "client/request/ErrorFactory.h"
#include "platform/foundation/ManualClock.h"
#include "platform/ui/ScrollView.h"

namespace {

// A request that is never sent; the test answers it for the service.
class HeldRequest : public NetworkRequest {
public:
    // The delegate is held weakly; cancel clears it, so a fail after cancel reaches no one.
    HeldRequest(QString url, ResponseClass responseClass, QVWeakDelegate<NetworkRequestDelegate> delegate)
        : m_url(std::move(url))
        , m_responseClass(std::move(responseClass))
        , m_delegate(delegate) {}
    QString url() const override { return m_url; }
    QString tag() const override { return m_tag; }
    void setTag(const QString& tag) override { m_tag = tag; }
    std::shared_ptr<const SupportsMarshaling> postBody() const override { return nullptr; }
    ResponseClass responseClass() const override { return m_responseClass; }
    void start() override {}
    void cancel() override { m_delegate = nullptr; }
    // Answers as the service would on failure, by calling the delegate's networkRequest with the
    // error; does nothing when get() yields null, as after cancel.
    void fail(const foundation::Error& error) {
        if (NetworkRequestDelegate* delegate = m_delegate.get())
            delegate->networkRequest(this, error);
    }

private:
    QString m_url;
    QString m_tag;
    ResponseClass m_responseClass;
    QVWeakDelegate<NetworkRequestDelegate> m_delegate;
};

// Keeps every request it makes, so a test can see what was asked and answer it.
class HeldRequests : public NetworkClient {
public:
    explicit HeldRequests(QList<HeldRequest*>& made)
        : m_made(made) {}
    using NetworkClient::makePostUrl;
    // The caller gets ownership of the request, so the pointer kept in the list is only valid
    // while the caller keeps the request.
    std::unique_ptr<NetworkRequest> makePostUrl(const QString& url, std::shared_ptr<const SupportsMarshaling>,
                                                ResponseClass responseClass,
                                                QVWeakDelegate<NetworkRequestDelegate> delegate) override {
        auto request = std::make_unique<HeldRequest>(url, std::move(responseClass), delegate);
        m_made.append(request.get());
        return request;
    }

private:
    // Refers to the fixture's list, which must outlive this client.
    QList<HeldRequest*>& m_made;
};

// Company page n (1-based) of a search: one group "Gn" of two companies, linking to page n + 1
// when there is one.
std::shared_ptr<SearchResult> companyPage(int n, int pageCount) {
    auto page = std::make_shared<SearchResult>();
    // For example, companyPage(2, 3) gives group "G2" with rows "p2-1" and "p2-2", pageKey
    // "page2", previousPageKey "page1" and a single link to "page3"; page 3 of 3 gets no link.
    page->companyGroups = {companyGroup(QStringLiteral("G%1").arg(n), 2, QStringLiteral("p%1-").arg(n))};
    page->pageKey = QStringLiteral("page%1").arg(n);
    if (n > 1)
        page->previousPageKey = QStringLiteral("page%1").arg(n - 1);
    if (n < pageCount)
        page->links = {Link{QStringLiteral("company-next"), QStringLiteral("page%1").arg(n + 1), {}}};
    return page;
}

// A companies list over three pages, all in the paging context, shown in a list with an ad row.
class EntryDataSourcePageLoaderTest : public AlertTest {
protected:
    EntryDataSourcePageLoaderTest() {
        for (int n = 1; n <= 3; ++n)
            pages.append(companyPage(n, 3));
        // Registering every page lets the loader find pages 2 and 3 locally, which is why the pull
        // tests expect no requests.
        for (const std::shared_ptr<SearchResult>& page : pages)
            pagingContext->addPagable(page);
        dataSource->setPageLoader(std::make_unique<EntryDataSourcePageLoader>(
            dataSource.get(), pagingContext, ResultTypeCompany, pages.first(),
            std::make_unique<HeldRequests>(requests)));
        // The first page's rows are appended here directly; the loader only receives page 1 as its
        // starting result.
        dataSource->appendEntryGroups(pages.first()->companyGroups);
        dataSource->setAdWrapperCell(
            std::make_unique<AdWrapperCell>(kAdTypeCompanies, QRectF(0, 0, 320, 0), nullptr));
        list->setDataSource(dataSource);
    }

    // Fails the test at once if no page exists at that end; processEvents lets queued work run
    // before the caller checks rows.
    void pull(PullPosition position) {
        ASSERT_TRUE(dataSource->hasPageForPosition(position));
        dataSource->updateHelper(list->pullUpdateHelper(), position);
        QCoreApplication::processEvents();
    }
    // The user drags the list's end into sight and lets go, as the list sees it.
    void releaseBeyondTheLastRow() {
        // The frame and layout give pullBottom a frame to measure. The offset puts the content one
        // point past where that view's bottom meets the visible bottom: if it ends at 400, the
        // offset is 400 - 100 + 1 = 301, so ending the drag counts as a release past the last row.
        list->setFrame(QRectF(0, 0, 320, 100));
        list->reloadData();
        list->layoutIfNeeded();
        ui::ScrollView* scroll = list->scrollView();
        scroll->setContentOffset(
            QPointF(0, list->pullBottom()->frame().bottom() - scroll->frame().height() + 1));
        list->scrollViewDidEndDragging(scroll, false);
    }
    // Any cell that is neither a header nor a company is reported as "ad".
    QStringList rows() const {
        QStringList described;
        for (int i = 0; i < dataSource->entryViewCount(); ++i) {
            BaseCell* cell = dataSource->entryViewAtIndex(i);
            if (auto* header = qobject_cast<HeaderEntryCell*>(cell))
                described.append(header->headerEntry()->headerTitle);
            else if (auto* companyCell = qobject_cast<CompanyEntryCell*>(cell))
                described.append(companyCell->companyEntry()->name);
            else
                described.append(QStringLiteral("ad"));
        }
        return described;
    }

    // A manual clock lets the failure test move time past the pull inset instead of waiting for
    // it.
    foundation::ManualClockScope clock;
    QList<std::shared_ptr<SearchResult>> pages;
    std::shared_ptr<PagingContext> pagingContext = std::make_shared<PagingContext>();
    QList<HeldRequest*> requests;
    std::shared_ptr<EntryDataSource> dataSource =
        std::make_shared<EntryDataSource>(QStringLiteral("rør"), QStringLiteral("Ingen treff"));
    // Declared last, so the list is destroyed before the data source and the request list.
    std::unique_ptr<BaseCellScrollView> list{BaseCellScrollView::loadInstanceFromNib()};
};

TEST_F(EntryDataSourcePageLoaderTest, FirstPageOffersOnlyTheNextPage) {
    EXPECT_FALSE(dataSource->hasPageForPosition(PullPosition::TOP));
    EXPECT_TRUE(dataSource->hasPageForPosition(PullPosition::BOTTOM));
    EXPECT_EQ(rows(), QStringList({"G1", "p1-1", "p1-2", "ad"}));
}

TEST_F(EntryDataSourcePageLoaderTest, BottomPullAppendsTheNextPageFromThePagingContext) {
    pull(PullPosition::BOTTOM);

    EXPECT_TRUE(requests.isEmpty());
    EXPECT_EQ(rows(), QStringList({"G1", "p1-1", "p1-2", "ad", "G2", "p2-1", "p2-2"}));
    EXPECT_EQ(dataSource->pageLoader()->results(), QList({pages.at(0), pages.at(1)}));
    EXPECT_EQ(list->pullUpdateHelper()->updatingPosition(), PullPosition::NONE);
}

// After two bottom pulls only pages 2 and 3 remain; the ad row went with page 1.
TEST_F(EntryDataSourcePageLoaderTest, ThirdPageDropsTheFirstAndTheAdRowUntilTheFirstComesBack) {
    pull(PullPosition::BOTTOM);
    pull(PullPosition::BOTTOM);

    EXPECT_EQ(rows(), QStringList({"G2", "p2-1", "p2-2", "G3", "p3-1", "p3-2"}));
    EXPECT_TRUE(dataSource->hasPageForPosition(PullPosition::TOP));
    EXPECT_FALSE(dataSource->hasPageForPosition(PullPosition::BOTTOM));

    pull(PullPosition::TOP);
    EXPECT_TRUE(requests.isEmpty());
    EXPECT_EQ(rows(), QStringList({"G1", "p1-1", "p1-2", "ad", "G2", "p2-1", "p2-2"}));
    EXPECT_EQ(dataSource->pageLoader()->results(), QList({pages.at(0), pages.at(1)}));
}

TEST_F(EntryDataSourcePageLoaderTest, PageMatchingNeitherEndChangesNothing) {
    // Page 7 of 9 carries keys page6, page7 and page8, none next to the loaded page 1, so the
    // loader keeps its single result.
    dataSource->pageLoader()->searchSuccessWithSearchResult(companyPage(7, 9));
    QCoreApplication::processEvents();
    EXPECT_EQ(rows(), QStringList({"G1", "p1-1", "p1-2", "ad"}));
    EXPECT_EQ(dataSource->pageLoader()->results().size(), 1);
}

TEST_F(EntryDataSourcePageLoaderTest, FailedPageShowsTheErrorAndKeepsTheRows) {
    // A fresh, empty paging context means page 2 cannot be found locally, so the loader has to ask
    // the client: the url is the next link "page2", and the tag is the current page key "page1".
    pagingContext = std::make_shared<PagingContext>();
    dataSource->setPageLoader(
        std::make_unique<EntryDataSourcePageLoader>(dataSource.get(), pagingContext, ResultTypeCompany,
                                                    pages.first(), std::make_unique<HeldRequests>(requests)));
    releaseBeyondTheLastRow();
    ASSERT_EQ(list->pullUpdateHelper()->updatingPosition(), PullPosition::BOTTOM);
    ASSERT_EQ(requests.size(), 1);
    EXPECT_EQ(requests.first()->url(), QStringLiteral("page2"));
    EXPECT_EQ(requests.first()->tag(), QStringLiteral("page1"));

    requests.first()->fail(ErrorFactory::connectionError());
    QCoreApplication::processEvents();
    // Advancing by kInsetSeconds, in milliseconds, lets the helper's inset timing run out so the
    // list is free again.
    clock.clock.advance(qint64(PullUpdateHelper::kInsetSeconds * 1000));
    list->layoutIfNeeded();

    EXPECT_EQ(rows(), QStringList({"G1", "p1-1", "p1-2", "ad"}));
    EXPECT_EQ(dataSource->pageLoader()->results().size(), 1);
    EXPECT_NE(shownAlert(), nullptr);
    // The list is free again: a second pull asks once more.
    EXPECT_EQ(list->pullUpdateHelper()->updatingPosition(), PullPosition::NONE);
    EXPECT_TRUE(list->scrollView()->isUserInteractionEnabled());
    // Closes the error alert so that the second release is not blocked by it.
    for (ui::DialogView* dialog : ui::DialogView::shownDialogs())
        dialog->dismiss(false);
    releaseBeyondTheLastRow();
    EXPECT_EQ(requests.size(), 2);
}

} // namespace
