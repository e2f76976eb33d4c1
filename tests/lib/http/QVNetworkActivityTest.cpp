/*
 * Checks that network activity is counted: the indicator turns on at the first begin and off only
 * when the last end brings the count back to zero. A signal recorder shows the visibility change
 * is announced once each way, not once per call.
 */
#include <gtest/gtest.h>

#include <QList>
#include <QObject>

#include "lib/QVNetworkActivity.h"
#include "platform/ui/Application.h"

namespace {

bool activityIndicatorShown() {
    return ui::Application::shared().isNetworkActivityIndicatorVisible();
}

} // namespace

TEST(QVNetworkActivityTest, IndicatorShowsFromTheFirstBeginUntilTheLastEnd) {
    QObject context;
    QList<bool> changes;
    // The context object drops this connection when the test ends, so later tests cannot append to
    // a list that is gone.
    QObject::connect(&ui::Application::shared(), &ui::Application::networkActivityIndicatorVisibleChanged,
                     &context, [&changes](bool visible) { changes.append(visible); });
    QVNetworkActivityBegin();
    QVNetworkActivityBegin();
    EXPECT_TRUE(activityIndicatorShown());
    QVNetworkActivityEnd();
    EXPECT_TRUE(activityIndicatorShown());
    QVNetworkActivityEnd();
    EXPECT_FALSE(activityIndicatorShown());
    EXPECT_EQ(changes, (QList<bool>{true, false}));
}

// If the extra ends drove the count below zero, the single begin below would leave the indicator
// hidden.
TEST(QVNetworkActivityTest, ExtraEndLeavesTheCountAtZero) {
    QVNetworkActivityEnd();
    QVNetworkActivityEnd();
    EXPECT_FALSE(activityIndicatorShown());
    QVNetworkActivityBegin();
    EXPECT_TRUE(activityIndicatorShown());
    QVNetworkActivityEnd();
    EXPECT_FALSE(activityIndicatorShown());
}
