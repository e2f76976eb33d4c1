/*
 * Runs the whole app against its test server with the free-text search path answering through
 * redirects. A short chain must still end in company rows with no dialog. A chain longer than
 * HttpTransfer follows must end in the connection-timed-out alert, after exactly kMaxRedirects + 1
 * requests. Each queued fault answers one request to the path.
 */
#include <gtest/gtest.h>

#include "../RunningApp.h"
#include "app/results/CompanyEntryCell.h"
#include "app/search/SearchPhoneController.h"
#include "platform/foundation/HttpTransfer.h"
#include "platform/foundation/Strings.h"
#include "support/ServicePaths.h"

namespace {

// A search typed in the main menu whose answer the service has moved behind redirects.
class SearchBehindRedirectsTest : public testing::Test {
protected:
    // Each hop redirects to the same path with its own hop number, e.g. "?q=pizza&hop=0", then
    // "&hop=1", so no two hops name the same URL.
    void redirectTheSearch(int hops) {
        for (int hop = 0; hop < hops; ++hop) {
            app.server.pushFault(
                {.redirectTo = kFreeTextPath.toUtf8() + "?q=pizza&hop=" + QByteArray::number(hop),
                 .pathPrefix = kFreeTextPath});
        }
    }

    // Collects the messages of all dialogs currently shown, in the order shownDialogs lists them.
    static QStringList shownMessages() {
        QStringList messages;
        for (const ui::DialogView* dialog : ui::DialogView::shownDialogs())
            messages.append(dialog->message());
        return messages;
    }

    RunningApp app;
};

} // namespace

TEST_F(SearchBehindRedirectsTest, AChainOfRedirectsEndsInTheResults) {
    redirectTheSearch(3);
    app.searchFromMenu(QStringLiteral("pizza"));

    auto* search = app.frontAs<SearchPhoneController>();
    ASSERT_NE(search, nullptr);
    ASSERT_TRUE(app.waitFor([search] { return RunningApp::showsResults(search); }));
    app.settle();
    EXPECT_TRUE(ui::DialogView::shownDialogs().isEmpty());
    const QList<ui::View*> rows = search->currentResultList()->scrollContentView()->subviews();
    EXPECT_TRUE(std::any_of(rows.cbegin(), rows.cend(),
                            [](ui::View* row) { return qobject_cast<CompanyEntryCell*>(row) != nullptr; }));
    // Three redirected requests plus the final one that answers make 4.
    EXPECT_EQ(app.server.requestCount(kFreeTextPath), 4);
}

TEST_F(SearchBehindRedirectsTest, ALoopOfRedirectsShowsTheConnectionError) {
    // Three times the limit keeps the server redirecting past the point where the transfer stops
    // following.
    redirectTheSearch(3 * foundation::HttpTransfer::kMaxRedirects);
    app.searchFromMenu(QStringLiteral("pizza"));

    // The searching spinner goes and the error alert takes its place.
    const QStringList connectionError{
        foundation::Strings::localized(QStringLiteral("ErrorConnectionTimedOutKey"))};
    // Waits until the connection error is the only message shown. On failure it prints the
    // messages that were shown instead.
    EXPECT_TRUE(app.waitFor([&] { return shownMessages() == connectionError; }))
        << shownMessages().join(QStringLiteral(" | ")).toStdString();
    // The first request plus kMaxRedirects followed hops, after which no further request reaches
    // the path.
    EXPECT_EQ(app.server.requestCount(kFreeTextPath), foundation::HttpTransfer::kMaxRedirects + 1);
}
