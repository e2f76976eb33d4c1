/*
 * Checks that NotificationCenter hands a posted info map only to observers of that name. It also
 * checks that an observer whose object was destroyed is skipped, and that removeObserver drops
 * only the named registration.
 */
#include <gtest/gtest.h>

#include "platform/foundation/NotificationCenter.h"

using foundation::NotificationCenter;

TEST(NotificationCenterTest, DeliversByNameAndForgetsObserversThatAreGone) {
    NotificationCenter center;
    auto kept = std::make_unique<QObject>();
    auto gone = std::make_unique<QObject>();
    QStringList heard;
    center.addObserver(kept.get(), QStringLiteral("memory"), [&](const QVariantMap& info) {
        heard << info.value(QStringLiteral("who")).toString();
    });
    center.addObserver(gone.get(), QStringLiteral("memory"),
                       [&](const QVariantMap&) { heard << QStringLiteral("gone"); });
    center.addObserver(kept.get(), QStringLiteral("other"),
                       [&](const QVariantMap&) { heard << QStringLiteral("other"); });

    // Destroying this object before the post means its callback must not run, so only "kept" is
    // heard.
    gone.reset();
    center.post(QStringLiteral("memory"), {{QStringLiteral("who"), QStringLiteral("kept")}});
    EXPECT_EQ(heard, QStringList{QStringLiteral("kept")});

    // Only kept's "memory" registration goes; its "other" one still fires, giving kept, then
    // other.
    center.removeObserver(kept.get(), QStringLiteral("memory"));
    center.post(QStringLiteral("memory"));
    center.post(QStringLiteral("other"));
    EXPECT_EQ(heard, (QStringList{QStringLiteral("kept"), QStringLiteral("other")}));
}
