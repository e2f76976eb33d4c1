/*
 * Draws the strip from Application's state. The constructor puts a spinner at the left and
 * connects both of Application's change signals to refresh. refresh sets the background and
 * spinner colours from the style, starts or stops the spinner and shows or hides the strip.
 */
#include "StatusBar.h"

#include "ActivityIndicator.h"
#include "Application.h"

namespace ui {
namespace {

constexpr qreal kIndicatorX = 6;
constexpr qreal kIndicatorSize = 14;

} // namespace

// 320 is only a starting width; FlexibleWidth lets the width follow the superview.
StatusBar::StatusBar()
    : View(QRectF(0, 0, 320, kHeight))
    , m_activity(new ActivityIndicator) {
    setAutoresizingMask(FlexibleWidth);
    // Centred vertically: (20 − 14) / 2 puts the spinner 3 points from the top.
    m_activity->setFrame(QRectF(kIndicatorX, (kHeight - kIndicatorSize) / 2, kIndicatorSize, kIndicatorSize));
    addSubview(m_activity);
    Application& application = Application::shared();
    connect(&application, &Application::networkActivityIndicatorVisibleChanged, this, &StatusBar::refresh);
    connect(&application, &Application::statusBarChanged, this, &StatusBar::refresh);
    // Called once here so the strip matches Application before any change signal comes.
    refresh();
}

void StatusBar::refresh() {
    const Application& application = Application::shared();
    const bool light = application.statusBarStyle() == StatusBarStyle::LightContent;
    setBackgroundColor(light ? QColor(Qt::black) : QColor(Qt::white));
    m_activity->setColor(light ? QColor(Qt::white) : QColor(Qt::darkGray));
    if (application.isNetworkActivityIndicatorVisible())
        m_activity->startAnimating();
    else
        m_activity->stopAnimating();
    setHidden(application.isStatusBarHidden());
    update();
}

} // namespace ui
