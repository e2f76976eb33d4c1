#pragma once

// Whether the chosen segment of a segmented control stands out from what lies behind the control,
// read from the window's pixels: no run of pixels of the colour just left of the control leads into
// the segment past its outline. A segment filled with the colour of the bar it stands on, up to its
// edge, fails: its title reads as loose text on the bar.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

#include <QImage>
#include <QWidget>

#include "platform/ui/SegmentedControl.h"

inline testing::AssertionResult chosenSegmentStandsOut(ui::SegmentedControl* control) {
    constexpr int kMargin = 4;
    // What the segment's outline may take inside its rectangle.
    constexpr int kOutline = 2;
    constexpr int kAlike = 40;
    const QRect area = control->convertRect(control->bounds(), nullptr)
                           .toAlignedRect()
                           .adjusted(-kMargin, -kMargin, kMargin, kMargin);
    const QImage picture = control->window()->grab(area).toImage();
    const QColor behind = picture.pixelColor(1, picture.height() / 2);
    const auto isBehindColoured = [&](int x, int y) {
        const QColor colour = picture.pixelColor(x, y);
        return std::max({std::abs(colour.red() - behind.red()), std::abs(colour.green() - behind.green()),
                         std::abs(colour.blue() - behind.blue())}) <= kAlike;
    };
    // Every pixel that a run of the colour behind reaches from the margin around the control.
    std::vector<bool> reached(size_t(picture.width() * picture.height()), false);
    std::vector<QPoint> next;
    const auto reach = [&](int x, int y) {
        if (x < 0 || y < 0 || x >= picture.width() || y >= picture.height())
            return;
        const size_t index = size_t(y * picture.width() + x);
        if (reached[index] || !isBehindColoured(x, y))
            return;
        reached[index] = true;
        next.push_back(QPoint(x, y));
    };
    for (int x = 0; x < picture.width(); ++x) {
        reach(x, 0);
        reach(x, picture.height() - 1);
    }
    for (int y = 0; y < picture.height(); ++y) {
        reach(0, y);
        reach(picture.width() - 1, y);
    }
    while (!next.empty()) {
        const QPoint point = next.back();
        next.pop_back();
        reach(point.x() - 1, point.y());
        reach(point.x() + 1, point.y());
        reach(point.x(), point.y() - 1);
        reach(point.x(), point.y() + 1);
    }

    const int chosen = control->selectedSegmentIndex();
    const QRect segment = control->convertRect(control->segmentRects().value(chosen), nullptr)
                              .toAlignedRect()
                              .translated(-area.topLeft())
                              .adjusted(kOutline, kOutline, -kOutline, -kOutline);
    if (segment.isEmpty())
        return testing::AssertionFailure() << "no segment is chosen";
    int blended = 0;
    for (int y = segment.top(); y <= segment.bottom(); ++y) {
        for (int x = segment.left(); x <= segment.right(); ++x)
            blended += reached[size_t(y * picture.width() + x)] ? 1 : 0;
    }
    if (blended == 0)
        return testing::AssertionSuccess();
    return testing::AssertionFailure()
           << blended << " pixels of \"" << control->titleForSegmentAtIndex(chosen).toStdString()
           << "\" run on from the colour behind the control, " << behind.name().toStdString();
}
