#pragma once

// What the tablet frame's animation logic tells the frame once a slide has ended. The delegate
// must be a QObject; the logic does not own it.

class TableViewAnimationLogicDelegate {
public:
    virtual ~TableViewAnimationLogicDelegate() = default;
    virtual void didSlideOutLeftView() = 0;
    virtual void didSlideInLeftView() = 0;
};
