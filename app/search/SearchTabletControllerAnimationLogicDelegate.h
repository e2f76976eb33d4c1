#pragma once

// What the tablet search screen's panel animations tell the screen once a slide has ended; every
// call is optional. The delegate must be a QObject; the animation logic does not own it.

class SearchTabletControllerAnimationLogicDelegate {
public:
    virtual ~SearchTabletControllerAnimationLogicDelegate() = default;
    virtual void didSlideOutResultList() {}
    virtual void didSlideInResultList() {}
    virtual void didSlideInDetails() {}
    virtual void didSlideOutDetails() {}
};
