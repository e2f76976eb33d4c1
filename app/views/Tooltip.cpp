/*
 * Tooltips are made by addTooltipToView. The constructor places the origin 20 points left of the
 * tip with zero size, sizeToFit then takes the width and the fixed height from sizeThatFits, and
 * adding the tooltip to the view starts the fade-in. A tap dismisses it and then runs the action.
 */
#include "Tooltip.h"

#include "platform/ui/Animation.h"
#include "platform/ui/Label.h"

#include "app/style/FontFactory.h"

namespace {

constexpr double kImageHeight = 52;
constexpr int kImageLeftCap = 32;
constexpr double kTipOffset = 20;
constexpr double kTooltipTitleFontSize = 15;
constexpr ui::EdgeInsets kTitleInsets{10, 10, 0, 10};
constexpr QPointF kTitleShadowOffset{0, -1};

} // namespace

Tooltip* Tooltip::addTooltipToView(ui::View* view, const QPointF& tipPoint, const QString& title,
                                   Action action) {
    auto* tooltip = new Tooltip(tipPoint);
    tooltip->setAction(std::move(action));
    tooltip->setTitle(title, Normal);
    tooltip->sizeToFit();
    view->addSubview(tooltip);
    return tooltip;
}

Tooltip::Tooltip(const QPointF& tipPoint)
    : ui::Button(QRectF(tipPoint.x() - kTipOffset, tipPoint.y(), 0, 0)) {
    addTarget(Event::TouchUpInside, this, [this] { didClickTooltip(); });
    setBackgroundImage(stretchableImageNamed(QStringLiteral("tooltip.png")), Normal);
    setBackgroundImage(stretchableImageNamed(QStringLiteral("tooltip_active.png")), Highlighted);
    titleLabel()->setFont(FontFactory::font_OpenSansBoldWithSize(kTooltipTitleFontSize));
    titleLabel()->setShadow(Qt::black, kTitleShadowOffset);
    setTitleEdgeInsets(kTitleInsets);
    setTitleShadowColor(Qt::black, Normal);
    setTitleColor(Qt::white, Normal);
}

void Tooltip::dismiss() {
    // Without a superview the tooltip has already been dismissed; returning here keeps a second
    // call from scheduling the deletion again.
    if (!superview())
        return;
    removeFromSuperview();
    // The deletion is deferred, so didClickTooltip can still run the action after dismissing.
    deleteLater();
}

void Tooltip::didClickTooltip() {
    dismiss();
    if (m_action)
        m_action();
}

QSizeF Tooltip::sizeThatFits(const QSizeF& size) const {
    // The width is the base button's fitting width plus the title insets' left and right; the
    // height is always the bubble image's 52 points.
    return QSizeF(ui::Button::sizeThatFits(size).width() + titleEdgeInsets().horizontal(), kImageHeight);
}

double Tooltip::getImageHeight() {
    return kImageHeight;
}

ui::Image Tooltip::stretchableImageNamed(const QString& name) {
    return ui::Image::named(name).stretchable(kImageLeftCap, 0);
}

void Tooltip::willMoveToSuperview(ui::View* /*superview*/) {
    setAlpha(0);
    ui::Animation::animate(kFadeInSeconds, [this] { setAlpha(1); });
}
