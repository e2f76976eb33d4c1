#include <gtest/gtest.h>

#include "../RunningApp.h"
#include "app/results/CompanyEntryCell.h"
#include "app/search/SearchPhoneController.h"
#include "support/ServicePaths.h"

namespace {

// A search typed in the main menu whose answer the service sends gzipped under the encoding's
// older name, "x-gzip".
TEST(CompressedSearchReplyTest, AnAnswerInXGzipShowsItsResults) {
    RunningApp app;
    app.server.pushFault(
        {.headers = {{"Content-Encoding", "x-gzip"}}, .gzip = true, .pathPrefix = kFreeTextPath});
    app.searchFromMenu(QStringLiteral("pizza"));

    auto* search = app.waitForResults<SearchPhoneController>();
    ASSERT_NE(search, nullptr);
    EXPECT_TRUE(ui::DialogView::shownDialogs().isEmpty());
    EXPECT_NE(RunningApp::firstRow<CompanyEntryCell>(search->currentResultList()), nullptr);
}

} // namespace
