/*
 * Builds the list/map pieces that phone result screens share, and maps style segments to map
 * manager calls. addMapViews adds two views to the given view: first a map container that fills
 * it, then a style bar pinned to its bottom that holds the segmented style control. The control
 * starts on the vector segment. A screen wires the control's value change to applyMapStyle with
 * the chosen index. makeToggleButton produces the bar button whose title the screen later
 * refreshes through toggleTitle.
 */
#include "ListMapSwitch.h"

#include "platform/foundation/Strings.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/SegmentedControl.h"

#include "app/style/CompatibilityUtils.h"
#include "app/style/DesignElements.h"
#include "app/style/FontFactory.h"
#include "maps/MapManager.h"
#include "maps/MapUtils.h"

using foundation::Strings;

namespace {

// The style bar's height, in points; the bar is sized and placed by it.
constexpr double kStyleBarHeight = 44;
// The style control sits this far in from the bar's sides and half as far from its top and bottom.
constexpr double kStyleInset = 8;
constexpr QSizeF kToggleButtonSize{50, 33};
constexpr double kToggleFontSize = 14;

} // namespace

ListMapSwitch::MapViews ListMapSwitch::addMapViews(ui::View* view) {
    const QRectF bounds = view->bounds();
    MapViews views;
    views.mapContainer = new ui::View(bounds);
    views.mapContainer->setAutoresizingMask(ui::FlexibleWidth | ui::FlexibleHeight);
    view->addSubview(views.mapContainer);
    // The bar takes the bottom strip of the view: with bounds 320x480 its frame is (0, 436, 320,
    // 44).
    views.styleBar =
        new ui::View(QRectF(0, bounds.height() - kStyleBarHeight, bounds.width(), kStyleBarHeight));
    // A flexible top margin keeps the bar on the bottom edge when the view changes height.
    views.styleBar->setAutoresizingMask(ui::FlexibleWidth | ui::FlexibleTopMargin);
    views.styleControl = new ui::SegmentedControl(MapUtils::mapStyleTitles());
    // With a 320x44 bar, the control's frame becomes (8, 4, 304, 36).
    views.styleControl->setFrame(
        views.styleBar->bounds().adjusted(kStyleInset, kStyleInset / 2, -kStyleInset, -kStyleInset / 2));
    views.styleControl->setAutoresizingMask(ui::FlexibleWidth);
    // The first selected segment matches the map's vector style, so nothing needs to be applied at
    // start.
    views.styleControl->setSelectedSegmentIndex(MapManager::kMapTypeVector);
    CompatibilityUtils::styleSegmentControlAsPlatformVersion(views.styleControl);
    views.styleBar->addSubview(views.styleControl);
    // The bar is added after the container, so it lies over the map.
    view->addSubview(views.styleBar);
    return views;
}

ui::Button* ListMapSwitch::makeToggleButton(QObject* context, std::function<void()> action) {
    // The list shows first, so the button starts by naming the map.
    ui::Button* button = DesignElements::navigationBarButtonWithText(toggleTitle(true), kToggleButtonSize);
    button->titleLabel()->setFont(FontFactory::font_OpenSansBoldWithSize(kToggleFontSize));
    button->addTarget(ui::Control::Event::TouchUpInside, context, std::move(action));
    return button;
}

QString ListMapSwitch::toggleTitle(bool listHidden) {
    return Strings::localized(listHidden ? "SearchPhoneControllerMapKey" : "SearchPhoneControllerListKey");
}

void ListMapSwitch::applyMapStyle(MapManager& manager, int segment) {
    switch (segment) {
    case MapManager::kMapTypeVector:
        manager.setMapTypeVector();
        break;
    case MapManager::kMapTypePhoto:
        manager.setMapTypePhoto();
        break;
    case MapManager::kMapTypeHybrid:
        manager.setMapTypeHybrid();
        break;
    // Any index outside the three styles, such as no selection, leaves the map unchanged.
    default:
        break;
    }
}
