#include "Window.h"

#include <algorithm>

#include <QEvent>
#include <QHideEvent>
#include <QKeyEvent>
#include <QShowEvent>

#include "Application.h"
#include "Control.h"
#include "Device.h"
#include "StatusBar.h"
#include "TabOrder.h"
#include "TextInput.h"
#include "ViewController.h"

namespace ui {
namespace {

QPointer<Window> s_keyWindow;

} // namespace

Window::Window()
    : View(QRectF(QPointF(0, 0), Device::current().screenSize()))
    , m_statusBar(new StatusBar) {
    setBackgroundColor(Qt::black);
    setAttribute(Qt::WA_NoSystemBackground, false);
    setFixedSize(pixelRect(frame()).size());
    // The window holds the keyboard focus itself until a text field asks for it, so that
    // activating the window does not start editing the first field. A click does not take the
    // focus back from a field, as a click on a desktop's buttons does not.
    setFocusPolicy(Qt::TabFocus);
    setFocus();
    m_statusBar->setFrame(QRectF(0, 0, frame().width(), kStatusBarHeight));
    addSubview(m_statusBar);
    connect(&Application::shared(), &Application::statusBarChanged, this, &View::setNeedsLayout);
}

void Window::setRootViewController(ViewController* controller) {
    if (controller == m_rootViewController)
        return;
    if (m_rootViewController) {
        m_rootViewController->view()->removeFromSuperview();
        delete m_rootViewController;
    }
    m_rootViewController = controller;
    if (!controller)
        return;
    controller->setParent(this);
    controller->view()->setFrame(contentFrame());
    controller->view()->setAutoresizingMask(FlexibleWidth | FlexibleHeight);
    insertSubviewBelow(controller->view(), m_statusBar);
    if (isVisible()) {
        controller->beginAppearanceTransition(true, false);
        controller->endAppearanceTransition();
    }
}

void Window::makeKeyAndVisible() {
    s_keyWindow = this;
    const bool wasVisible = isVisible();
    show();
    if (m_rootViewController && !wasVisible) {
        m_rootViewController->beginAppearanceTransition(true, false);
        m_rootViewController->endAppearanceTransition();
    }
}

Window* Window::keyWindow() {
    return s_keyWindow;
}

QRectF Window::contentFrame() const {
    const qreal top = statusBarThickness();
    return QRectF(0, top, frame().width(), frame().height() - top);
}

qreal Window::statusBarThickness() {
    return Application::shared().isStatusBarHidden() ? 0 : kStatusBarHeight;
}

void Window::layoutSubviews() {
    if (m_rootViewController)
        m_rootViewController->view()->setFrame(contentFrame());
}

void Window::changeEvent(QEvent* event) {
    View::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange && isMinimized() != m_minimized) {
        m_minimized = isMinimized();
        followWindowVisibility(!m_minimized);
    }
}

// Only the window system's own hiding and showing count: a window that the app closes or
// destroys does not send the app to the background.
void Window::hideEvent(QHideEvent* event) {
    View::hideEvent(event);
    if (event->spontaneous())
        followWindowVisibility(false);
}

void Window::showEvent(QShowEvent* event) {
    View::showEvent(event);
    if (event->spontaneous())
        followWindowVisibility(!isMinimized());
}

void Window::followWindowVisibility(bool onScreen) {
    if (!onScreen)
        Application::shared().applicationStateChanged(Qt::ApplicationHidden);
    else
        Application::shared().applicationStateChanged(isActiveWindow() ? Qt::ApplicationActive
                                                                       : Qt::ApplicationInactive);
}

void Window::keyPressEvent(QKeyEvent* event) {
    if (!tapControlForKey(*event))
        View::keyPressEvent(event);
}

// Views come in drawing order, back to front, so the front one is met first from the end.
bool Window::tapControlForKey(const QKeyEvent& event) {
    const QList<Control*> controls = findChildren<Control*>();
    for (auto it = controls.crbegin(); it != controls.crend(); ++it) {
        Control* control = *it;
        if (control->answersKeys(event.keyCombination()) && reachesByTouch(control)) {
            control->sendActions(Control::Event::TouchUpInside);
            return true;
        }
    }
    return false;
}

bool Window::focusNextPrevChild(bool next) {
    TextInput* following = TabOrder(*this, next).inputAfter(inputWithKeyboard());
    // Nothing hidden or covered keeps the keyboard: with no input to go to, the window takes it.
    if (!following)
        setFocus(Qt::TabFocusReason);
    else
        following->becomeFirstResponder();
    return true;
}

TextInput* Window::inputWithKeyboard() const {
    const QList<TextInput*> inputs = findChildren<TextInput*>();
    const auto found = std::find_if(inputs.cbegin(), inputs.cend(), [this](const TextInput* input) {
        return input->isVisible() && (input->isEditing() || focusWidget() == input->editor());
    });
    return found == inputs.cend() ? nullptr : *found;
}

bool Window::reachesByTouch(View* view) {
    if (!view->isVisible() || !view->isEnabled())
        return false;
    const View* hit = hitTest(view->convertRect(view->bounds(), nullptr).center());
    return hit && hit->isDescendantOfView(view);
}

} // namespace ui
