/*
 * Test delegate that ignores the manager argument, appends each reported ad view and counts each
 * failure.
 */
#pragma once

// Keeps what an AdManager tells its delegate.

#include <QList>
#include <QObject>
#include <QPointer>

#include "app/ads/AdManagerDelegate.h"
#include "platform/ui/View.h"

class RecordingAdManagerDelegate : public QObject, public AdManagerDelegate {
    Q_OBJECT

public:
    void adManager(AdManager* /*manager*/, ui::View* adView) override { shownViews.append(adView); }
    void failedToRetrieveAdForManager(AdManager* /*manager*/) override { ++failures; }

    // QPointer entries turn null if a view is deleted later.
    QList<QPointer<ui::View>> shownViews;
    int failures = 0;
};
