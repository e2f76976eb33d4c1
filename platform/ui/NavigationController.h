#pragma once

// A stack of screens under a navigation bar: push, pop, pop to the root and any change of the
// stack, animated by sliding or at once. The delegate hears "will show" when a change starts and
// "did show" once it has ended. Popped screens are deleted after "did show" unless someone has
// taken them over (given them another parent) by then. A swipe from the left edge pops while
// the interactive pop is enabled. GUI thread only.

#include <QList>

#include "ViewController.h"
#include "WeakDelegate.h"

namespace ui {

class NavigationBar;
class NavigationController;
class PanGestureRecognizer;

class NavigationControllerDelegate {
public:
    virtual ~NavigationControllerDelegate() = default;
    virtual void navigationControllerWillShowViewController(NavigationController* /*navigation*/,
                                                            ViewController* /*controller*/,
                                                            bool /*animated*/) {}
    virtual void navigationControllerDidShowViewController(NavigationController* /*navigation*/,
                                                           ViewController* /*controller*/,
                                                           bool /*animated*/) {}
};

class NavigationController : public ViewController {
    Q_OBJECT

public:
    static constexpr double kTransitionSeconds = 0.35;

    // Takes ownership of the root.
    explicit NavigationController(ViewController* root = nullptr);

    QList<ViewController*> viewControllers() const { return childViewControllers(); }
    ViewController* topViewController() const;
    // Takes ownership of the pushed controller.
    virtual void pushViewController(ViewController* controller, bool animated);
    // The popped controller, or nullptr when only the root is left.
    virtual ViewController* popViewController(bool animated);
    QList<ViewController*> popToRootViewController(bool animated);
    // Replaces the stack (taking ownership of new controllers); those left out are released.
    void setViewControllers(const QList<ViewController*>& controllers, bool animated);

    NavigationBar* navigationBar();
    bool isNavigationBarHidden() const { return m_barHidden; }
    void setNavigationBarHidden(bool hidden, bool animated);
    bool isInteractivePopEnabled() const { return m_interactivePopEnabled; }
    void setInteractivePopEnabled(bool enabled) { m_interactivePopEnabled = enabled; }

    NavigationControllerDelegate* delegate() const { return m_delegate.get(); }
    void setDelegate(NavigationControllerDelegate* delegate) { m_delegate = delegate; }

    void viewDidLayoutSubviews() override;

protected:
    void loadView() override;
    QList<ViewController*> appearanceChildren() const override;
    bool automaticallyForwardsAppearance() const override { return false; }

private:
    enum class Direction { Forward, Backward };

    void changeStack(const QList<ViewController*>& controllers, Direction direction, bool animated);
    void showTopItem();
    QRectF contentFrame() const;
    void handleEdgeSwipe();

    NavigationBar* m_bar = nullptr;
    PanGestureRecognizer* m_edgeSwipe = nullptr;
    bool m_barHidden = false;
    bool m_interactivePopEnabled = true;
    WeakDelegate<NavigationControllerDelegate> m_delegate;
    Transition m_transition;
};

} // namespace ui
