/*
 * Checks NavigationController's stack, appearance order, bar layout and gestures under a manual
 * clock. Screen controllers append their name and each appearance call to one shared log.
 * ShowRecorder, acting as the delegate, appends didShow with the shown controller's name, so a
 * single list records the order across controllers. Each test pushes, pops, presents or gestures,
 * then advances the clock past the transition. It then compares the log, the stack of names and
 * the frames, and checks whether removed controllers were deleted once deferred deletes are sent.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QPointer>

#include "platform/foundation/ManualClock.h"
#include "platform/ui/BarButtonItem.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/NavigationBar.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/NavigationItem.h"
#include "platform/ui/TouchRouter.h"
#include "platform/ui/View.h"

using namespace ui;

namespace {

class Screen : public ViewController {
public:
    Screen(QString name, QStringList& log)
        : m_name(std::move(name))
        , m_log(log) {}

    void viewDidLoad() override { note(QStringLiteral("load")); }
    void viewWillAppear(bool) override { note(QStringLiteral("willAppear")); }
    void viewDidAppear(bool) override { note(QStringLiteral("didAppear")); }
    void viewWillDisappear(bool) override { note(QStringLiteral("willDisappear")); }
    void viewDidDisappear(bool) override { note(QStringLiteral("didDisappear")); }

private:
    // Entries look like "B willAppear"; tests compare the whole list, so both order and count
    // matter.
    void note(const QString& call) { m_log.append(m_name + QLatin1Char(' ') + call); }

    QString m_name;
    QStringList& m_log;
};

class ShowRecorder : public QObject, public NavigationControllerDelegate {
public:
    explicit ShowRecorder(QStringList& log)
        : m_log(log) {}
    void navigationControllerDidShowViewController(NavigationController*, ViewController* controller,
                                                   bool) override {
        // Uses objectName, which screen() sets to the same name as the log prefix.
        m_log.append(QStringLiteral("didShow ") + controller->objectName());
    }

private:
    QStringList& m_log;
};

class NavigationTest : public testing::Test {
protected:
    NavigationTest() {
        navigation.view()->setFrame(QRectF(0, 0, 320, 548));
        navigation.setDelegate(&recorder);
        // A full appearance transition puts the root on screen, so later pushes see it as the
        // visible controller. Clearing the log then drops the root's own load and appear entries.
        navigation.beginAppearanceTransition(true, false);
        navigation.endAppearanceTransition();
        log.clear();
    }

    Screen* screen(const QString& name) {
        auto* screen = new Screen(name, log);
        screen->setObjectName(name);
        screen->setTitle(name);
        return screen;
    }
    // Names of the controllers on the stack.
    QStringList stack() const {
        QStringList names;
        for (ViewController* controller : navigation.viewControllers())
            names.append(controller->objectName());
        return names;
    }

    // Members are built in declaration order. The clock comes first, so transitions run on manual
    // time. The log precedes the recorder and root, which keep references to it, and root precedes
    // navigation, which is built on it.
    foundation::ManualClockScope clock;
    QStringList log;
    ShowRecorder recorder{log};
    Screen* root = screen(QStringLiteral("A"));
    NavigationController navigation{root};
};

TEST_F(NavigationTest, AnimatedPushTellsDidShowOnceAfterTheSlide) {
    navigation.pushViewController(screen(QStringLiteral("B")), true);
    EXPECT_EQ(log, (QStringList{"B load", "A willDisappear", "B willAppear"}));
    // The slide lasts 350 ms: at 349 no did-calls have arrived, and at 350 all three arrive
    // together.
    clock.clock.advance(349);
    EXPECT_EQ(log.size(), 3);
    clock.clock.advance(1);
    EXPECT_EQ(log.mid(3), (QStringList{"A didDisappear", "B didAppear", "didShow B"}));
    // Advancing further adds nothing, so didShow is told only once.
    clock.clock.advance(1000);
    EXPECT_EQ(log.size(), 6);
    EXPECT_EQ(stack(), (QStringList{"A", "B"}));
    // The top view sits below the 44-point bar and fills the rest: 548 − 44 = 504.
    EXPECT_EQ(navigation.topViewController()->view()->frame(), QRectF(0, 44, 320, 504));
}

struct PopCase {
    const char* name;
    std::function<void(NavigationController&)> pop;
    QStringList expectedStack;
    QStringList expectedLog;
};

class NavigationPopTest : public NavigationTest, public testing::WithParamInterface<PopCase> {};

TEST_P(NavigationPopTest, PopsTellDidShowOnceAndReleaseThePoppedScreens) {
    // Both pushes are unanimated, so the stack is A, B, C at once.
    navigation.pushViewController(screen(QStringLiteral("B")), false);
    navigation.pushViewController(screen(QStringLiteral("C")), false);
    QPointer<ViewController> top = navigation.topViewController();
    log.clear();

    GetParam().pop(navigation);
    // 350 ms covers the animated pops; the unanimated pop is already done.
    clock.clock.advance(350);
    EXPECT_EQ(stack(), GetParam().expectedStack);
    EXPECT_EQ(log, GetParam().expectedLog);

    // Popped controllers are deleted later, so deferred deletes must be sent before the guarded
    // pointer can turn null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(top.isNull());
}

// Popping to root skips B entirely: only the leaving top and the new top get appearance calls. The
// unanimated pop logs the same sequence as the animated one.
INSTANTIATE_TEST_SUITE_P(
    Pops, NavigationPopTest,
    testing::Values(
        PopCase{"animated pop",
                [](NavigationController& n) { n.popViewController(true); },
                {"A", "B"},
                {"C willDisappear", "B willAppear", "C didDisappear", "B didAppear", "didShow B"}},
        PopCase{"pop to root",
                [](NavigationController& n) { n.popToRootViewController(true); },
                {"A"},
                {"C willDisappear", "A willAppear", "C didDisappear", "A didAppear", "didShow A"}},
        PopCase{"pop at once",
                [](NavigationController& n) { n.popViewController(false); },
                {"A", "B"},
                {"C willDisappear", "B willAppear", "C didDisappear", "B didAppear", "didShow B"}}),
    [](const auto& info) { return std::to_string(info.index); });

TEST_F(NavigationTest, RemovingAScreenFromTheMiddleKeepsTheTopAndItsBackButton) {
    navigation.pushViewController(screen(QStringLiteral("B")), false);
    ViewController* c = screen(QStringLiteral("C"));
    navigation.pushViewController(c, false);
    QPointer<ViewController> b = navigation.viewControllers().at(1);
    log.clear();

    // C stays on top, so no appearance calls run; only the back button changes, now leading to A.
    navigation.setViewControllers({root, c}, false);
    EXPECT_EQ(stack(), (QStringList{"A", "C"}));
    EXPECT_TRUE(log.isEmpty());
    auto* back = qobject_cast<Button*>(navigation.navigationBar()->leftViews().value(0));
    ASSERT_NE(back, nullptr);
    EXPECT_TRUE(back->currentTitle().endsWith(QStringLiteral("A")));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The removed B is released like a popped screen.
    EXPECT_TRUE(b.isNull());
}

TEST_F(NavigationTest, ModalScreenCoversAndThePresenterAppearsAgainAfterItCloses) {
    ViewController* modal = screen(QStringLiteral("M"));
    bool presented = false;
    // The completion runs once the 300 ms presentation has ended.
    root->presentViewController(modal, true, [&] { presented = true; });
    clock.clock.advance(300);
    EXPECT_TRUE(presented);
    EXPECT_EQ(root->presentedViewController(), modal);
    EXPECT_EQ(log,
              (QStringList{"M load", "A willDisappear", "M willAppear", "A didDisappear", "M didAppear"}));

    log.clear();
    modal->dismissViewController(true);
    // Dismissing makes the will-calls at once, and the did-calls only when the 300 ms animation
    // ends.
    EXPECT_EQ(log, (QStringList{"M willDisappear", "A willAppear"}));
    clock.clock.advance(300);
    EXPECT_EQ(log.mid(2), (QStringList{"M didDisappear", "A didAppear"}));
    EXPECT_EQ(root->presentedViewController(), nullptr);
}

TEST_F(NavigationTest, BarShowsTheItemsAsSetAndTheBackButtonPops) {
    auto* left = new View(QRectF(0, 0, 30, 30));
    auto* right = new View(QRectF(0, 0, 40, 20));
    ViewController* b = screen(QStringLiteral("B"));
    navigation.pushViewController(b, false);
    NavigationBar* bar = navigation.navigationBar();
    ASSERT_EQ(bar->leftViews().size(), 1); // the back button
    EXPECT_EQ(bar->titleLabel()->text(), QStringLiteral("B"));

    // The −10 fixed space pulls the next view toward the edge and shows no view of its own, so
    // only left appears in leftViews.
    b->navigationItem()->setLeftBarButtonItems({BarButtonItem::fixedSpace(-10), new BarButtonItem(left)});
    b->navigationItem()->setRightBarButtonItem(new BarButtonItem(right));
    bar->layoutIfNeeded();
    EXPECT_EQ(bar->leftViews(), QList<View*>{left});
    // Left lands at x 6 after the −10 space, and y 7 centres its 30 points in the 44-point bar.
    // The right view ends 16 points from the edge, 320 − 16 − 40 = 264, and y 12 centres its 20
    // points.
    EXPECT_EQ(left->frame(), QRectF(6, 7, 30, 30));
    EXPECT_EQ(right->frame(), QRectF(264, 12, 40, 20));
    // The title stays centred on the bar's width, 320 / 2.
    EXPECT_NEAR(bar->titleLabel()->frame().center().x(), 160, 0.5);

    auto* logo = new View(QRectF(0, 0, 100, 30));
    b->navigationItem()->setTitleView(logo);
    bar->layoutIfNeeded();
    // A title view is centred too, at (320 − 100) / 2 = 110, and it takes the place of the title
    // label's text.
    EXPECT_EQ(logo->frame(), QRectF(110, 7, 100, 30));
    EXPECT_TRUE(bar->titleLabel()->text().isEmpty());

    // With no left items the back button comes back, and tapping it pops B.
    b->navigationItem()->setLeftBarButtonItems({});
    bar->layoutIfNeeded();
    auto* back = qobject_cast<Button*>(bar->leftViews().value(0));
    ASSERT_NE(back, nullptr);
    TouchRouter::shared().tap(bar, back->frame().center());
    clock.clock.advance(350);
    EXPECT_EQ(stack(), QStringList{"A"});
}

TEST_F(NavigationTest, ItemsWithAnOwnerOfTheirOwnSurviveBeingSwappedOut) {
    QObject keeper;
    auto* kept = new BarButtonItem(new View(QRectF(0, 0, 30, 30)));
    // An item with an owner of its own keeps it; the navigation item takes ownership only of items
    // without a parent.
    kept->setParent(&keeper);
    QPointer<BarButtonItem> taken = BarButtonItem::fixedSpace(30);
    NavigationItem* item = root->navigationItem();

    item->setLeftBarButtonItems({taken, kept});
    EXPECT_EQ(kept->parent(), &keeper);
    EXPECT_EQ(taken->parent(), item);

    // Items the navigation item took over are deleted when swapped out; kept is left alone.
    item->setLeftBarButtonItems({});
    QPointer<BarButtonItem> keptAfterSwap = kept;
    EXPECT_TRUE(keptAfterSwap);
    EXPECT_FALSE(taken);

    item->setLeftBarButtonItems({kept});
    navigation.navigationBar()->layoutIfNeeded();
    EXPECT_EQ(navigation.navigationBar()->leftViews(), QList<View*>{kept->customView()});

    delete kept;
    // Deleting an item removes it from the list it was in.
    EXPECT_TRUE(item->leftBarButtonItems().isEmpty());
}

TEST_F(NavigationTest, SwipeFromTheLeftEdgePopsOnlyWhileEnabled) {
    navigation.pushViewController(screen(QStringLiteral("B")), false);
    navigation.setInteractivePopEnabled(false);
    // While disabled, even a drag from the edge leaves the stack as it is.
    TouchRouter::shared().drag(navigation.view(), QPointF(5, 300), QPointF(200, 300));
    clock.clock.advance(350);
    EXPECT_EQ(stack(), (QStringList{"A", "B"}));

    navigation.setInteractivePopEnabled(true);
    // While enabled, a drag that starts at x 100, away from the left edge, does not pop.
    TouchRouter::shared().drag(navigation.view(), QPointF(100, 300), QPointF(300, 300));
    clock.clock.advance(350);
    EXPECT_EQ(stack(), (QStringList{"A", "B"}));

    TouchRouter::shared().drag(navigation.view(), QPointF(5, 300), QPointF(200, 300));
    clock.clock.advance(350);
    EXPECT_EQ(stack(), QStringList{"A"});
}

} // namespace
