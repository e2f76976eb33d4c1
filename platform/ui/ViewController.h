#pragma once

// Manages one screen's view: loads it on first use, hears the lifecycle calls (loaded, will and
// did appear or disappear, layout), carries the navigation item, holds child controllers and
// presents another controller modally over the window. GUI thread only.
// Ownership: a controller owns its children and the controller it presents; its view belongs to
// the superview while it is in one, else to the controller.

#include <functional>

#include <QList>
#include <QObject>
#include <QPointer>

#include "Transition.h"

namespace ui {

class NavigationController;
class NavigationItem;
class View;

// The platform's values.
enum class InterfaceOrientation {
    Portrait = 1,
    PortraitUpsideDown = 2,
    LandscapeRight = 3,
    LandscapeLeft = 4
};

class ViewController : public QObject {
    Q_OBJECT

public:
    ViewController();
    ~ViewController() override;

    View* view();
    bool isViewLoaded() const;
    // Takes ownership of the view.
    void setView(View* view);

    QString title() const { return m_title; }
    // Also the navigation item's title.
    void setTitle(const QString& title);
    NavigationItem* navigationItem();
    // The nearest navigation controller among this controller and its parents.
    NavigationController* navigationController() const;

    ViewController* parentViewController() const { return m_parent; }
    QList<ViewController*> childViewControllers() const { return m_children; }
    // Takes ownership of the child.
    void addChildViewController(ViewController* child);
    // Hands this controller to the caller.
    void removeFromParentViewController();

    // Covers the window below the status bar with the controller's view, or the whole window when the
    // controller hides the status bar as it is about to appear; slides it up when animated; takes
    // ownership.
    void presentViewController(ViewController* controller, bool animated,
                               std::function<void()> completion = {});
    // Closes what this controller presents, or, when it presents nothing, this controller itself
    // or the presented container that holds it.
    void dismissViewController(bool animated, std::function<void()> completion = {});
    ViewController* presentedViewController() const { return m_presented; }
    ViewController* presentingViewController() const { return m_presenting; }

    bool isAppeared() const { return m_appearance == Appearance::Appeared; }
    // Containers run these around showing or hiding a controller's view.
    void beginAppearanceTransition(bool appearing, bool animated);
    void endAppearanceTransition();

    virtual void viewDidLoad() {}
    virtual void viewWillAppear(bool /*animated*/) {}
    virtual void viewDidAppear(bool /*animated*/) {}
    virtual void viewWillDisappear(bool /*animated*/) {}
    virtual void viewDidDisappear(bool /*animated*/) {}
    virtual void viewWillLayoutSubviews() {}
    virtual void viewDidLayoutSubviews() {}
    // The window keeps its shape, so this is asked but never acted on; portrait only by default.
    virtual bool shouldAutorotateToInterfaceOrientation(InterfaceOrientation orientation) const {
        return orientation == InterfaceOrientation::Portrait;
    }
    virtual void willMoveToParentViewController(ViewController* /*parent*/) {}
    virtual void didMoveToParentViewController(ViewController* /*parent*/) {}

    // Called by View when this controller's view changes superview.
    void viewDidMoveToSuperview();

protected:
    // Makes the view; the default is an empty view the size of the window's content.
    virtual void loadView();
    // The children that appear and disappear with this controller: by default those whose view
    // is inside this controller's view.
    virtual QList<ViewController*> appearanceChildren() const;
    // Whether a child appears and disappears as its view enters and leaves this controller's view;
    // containers that run the calls themselves answer false.
    virtual bool automaticallyForwardsAppearance() const { return true; }

private:
    enum class Appearance { Disappeared, Appearing, Appeared, Disappearing };

    ViewController* coveredByPresentation();

    QPointer<View> m_view;
    QString m_title;
    NavigationItem* m_navigationItem = nullptr;
    ViewController* m_parent = nullptr;
    QList<ViewController*> m_children;
    QPointer<ViewController> m_presented;
    ViewController* m_presenting = nullptr;
    Appearance m_appearance = Appearance::Disappeared;
    bool m_appearanceAnimated = false;
    Transition m_presentation;
};

} // namespace ui
