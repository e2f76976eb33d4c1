#pragma once

// What the tablet frame tells the screen that hosts it about the left pane's slides; every call
// is optional. The screen must be a QObject; the frame does not own it.

class TabletViewDelegate {
public:
    virtual ~TabletViewDelegate() = default;
    virtual void willStartAnimatingSlideOutLeftView() {}
    virtual void didStartAnimatingSlideOutLeftView() {}
    virtual void didFinishAnimatingSlideOutLeftView() {}
    virtual void willStartAnimatingSlideInLeftView() {}
    virtual void didStartAnimatingSlideInLeftView() {}
    virtual void didFinishAnimatingSlideIntLeftView() {}
};
