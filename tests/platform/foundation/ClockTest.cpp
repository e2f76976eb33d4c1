#include <gtest/gtest.h>

#include <QObject>

#include "platform/foundation/ManualClock.h"
#include "support/EventLoop.h"

using namespace foundation;

TEST(ManualClockTest, RunsCallsInDueOrderOnlyWhenTimeReachesThem) {
    ManualClockScope scope;
    QStringList calls;
    QObject context;
    scope.clock.schedule(300, &context, [&] { calls << QStringLiteral("late"); });
    scope.clock.schedule(100, &context, [&] { calls << QStringLiteral("early"); });
    scope.clock.advance(99);
    EXPECT_TRUE(calls.isEmpty());
    scope.clock.advance(201);
    EXPECT_EQ(calls, (QStringList{QStringLiteral("early"), QStringLiteral("late")}));
    EXPECT_EQ(scope.clock.nowMs(), 300);
}

TEST(DelayedCallTest, CancelRestartAndAGoneContextRunNothing) {
    ManualClockScope scope;
    int runs = 0;
    auto context = std::make_unique<QObject>();
    DelayedCall call;
    call.start(3000, context.get(), [&] { ++runs; });
    EXPECT_TRUE(call.isPending());
    call.cancel();
    scope.clock.advance(5000);
    EXPECT_EQ(runs, 0);

    call.start(3000, context.get(), [&] { ++runs; });
    call.start(3000, context.get(), [&] { runs += 10; });
    scope.clock.advance(3000);
    EXPECT_EQ(runs, 10);
    EXPECT_FALSE(call.isPending());

    call.start(1000, context.get(), [&] { ++runs; });
    context.reset();
    scope.clock.advance(1000);
    EXPECT_EQ(runs, 10);
}

TEST(DelayedCallTest, RunsOnTheSystemClock) {
    QObject context;
    bool ran = false;
    DelayedCall call;
    call.start(5, &context, [&] { ran = true; });
    EXPECT_TRUE(processEventsUntil([&] { return ran; }));
}

// A view that goes after its test's clock still cancels its calls: that clock is not touched.
TEST(DelayedCallTest, CancellingAfterItsClockWentTouchesNothing) {
    QObject context;
    DelayedCall call;
    {
        ManualClockScope scope;
        call.start(3000, &context, [] {});
    }
    call.cancel();
    EXPECT_FALSE(call.isPending());
}
