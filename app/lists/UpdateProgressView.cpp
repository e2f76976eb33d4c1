/*
 * Lays out a label and a spinner inside a progress strip. setText() changes both and lays them out
 * at once. Layout centres the label alone, or the spinner, a gap and the label as one group while
 * the spinner runs.
 */
#include "UpdateProgressView.h"

#include <cmath>

#include "platform/ui/ActivityIndicator.h"
#include "platform/ui/Label.h"

#include "app/style/FontFactory.h"

namespace {

constexpr double kProgressFontSize = 17;
constexpr float kSpinnerGap = 10;
constexpr QPointF kTextShadowOffset{0, 1};

} // namespace

UpdateProgressView::UpdateProgressView(const QRectF& frame)
    : ui::View(frame)
    , m_textLabel(new ui::Label)
    , m_activityIndicator(new ui::ActivityIndicator(ui::ActivityIndicator::Style::Gray)) {
    m_textLabel->setFont(FontFactory::font_OpenSansRegularWithSize(kProgressFontSize));
    m_textLabel->setShadow(m_textLabel->shadowColor(), kTextShadowOffset);
    // A stopped spinner is hidden, so only a running one takes space in layout.
    m_activityIndicator->setHidesWhenStopped(true);
    addSubview(m_textLabel);
    addSubview(m_activityIndicator);
}

void UpdateProgressView::setText(const QString& text, bool activity) {
    m_textLabel->setText(text);
    if (activity)
        m_activityIndicator->startAnimating();
    else
        m_activityIndicator->stopAnimating();
    // Forces layout now so the new text is centred at once.
    setNeedsLayout();
    layoutIfNeeded();
}

void UpdateProgressView::layoutSubviews() {
    m_textLabel->sizeToFit();
    const float width = float(frame().width());
    const float labelWidth = float(m_textLabel->frame().width());
    if (m_activityIndicator->isAnimating()) {
        const float spinnerWidth = float(m_activityIndicator->frame().width());
        // Width 320, spinner 20 and label 100 put the spinner at (320 - 130) / 2 = 95 and the
        // label at 125.
        const float spinnerX = std::round((width - (spinnerWidth + kSpinnerGap + labelWidth)) / 2);
        centerViewVertically(m_activityIndicator, spinnerX);
        centerViewVertically(m_textLabel, spinnerX + spinnerWidth + kSpinnerGap);
    } else {
        centerViewVertically(m_textLabel, std::round((width - labelWidth) / 2));
    }
}

void UpdateProgressView::centerViewVertically(ui::View* view, float x) {
    const QSizeF size = view->frame().size();
    // Height 40 and a 17-point view give y = round(11.5) = 12.
    const float y = std::round((float(frame().height()) - float(size.height())) / 2);
    view->setFrame(QRectF(QPointF(x, y), size));
}
