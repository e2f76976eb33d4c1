/*
 * Builds the row shown when a result list is empty: a wrapped, centred message on a grey
 * background, a button that sends the user back to change the search, a call button that exists
 * only when the device can call, and thin views that stand in for separators. The constructor
 * creates every subview once, in an order that the separator count depends on. layoutSubviews then
 * stacks the subviews at full width below the message.
 */
#include "EmptyScrollViewCell.h"

#include <cmath>
#include <limits>

#include "client/config/Constants.h"
#include "lib/QVUrlHelper.h"
#include "platform/ui/Label.h"

#include "app/AppDelegate.h"
#include "app/BaseController.h"
#include "app/style/DesignElements.h"
#include "app/style/FontFactory.h"
#include "app/views/Button.h"
#include "details/actions/ClientEventUtils.h"

namespace {

// Total horizontal space the message gives up, which the centring in layoutSubviews splits evenly
// between both sides.
constexpr double kLabelSideInsets = 40;
constexpr double kLabelY = 30;
constexpr double kTryAgainHeight = 40;
constexpr double kCallHeight = 60;
constexpr double kSeparatorHeight = 1;

QFont semiBold(double size) {
    return FontFactory::font_OpenSansSemiBoldWithSize(size);
}

} // namespace

// configureSeparators runs last because it reads m_call5775Btn to choose between two and three
// separators.
EmptyScrollViewCell::EmptyScrollViewCell(const QString& message)
    : BaseCell(QVariant()) {
    hideDisclosureButton();
    configureWithMessage(message);
    configureTryAgainBtn();
    configureCall5775Btn();
    configureSeparators();
}

void EmptyScrollViewCell::configureWithMessage(const QString& message) {
    setBackgroundColor(DesignElements::backgroundGreyColor());
    m_infoLabel = new ui::Label;
    m_infoLabel->setText(message);
    m_infoLabel->setFont(semiBold(18));
    m_infoLabel->setNumberOfLines(0);
    m_infoLabel->setLineBreakMode(ui::LineBreakMode::WordWrap);
    m_infoLabel->setBackgroundColor(Qt::transparent);
    addSubview(m_infoLabel);
}

Button* EmptyScrollViewCell::addButton(const QString& title) {
    auto* button = new Button;
    button->setTitle(title);
    button->setTitleColor(Qt::black);
    button->titleLabel()->setFont(semiBold(15));
    addSubview(button);
    return button;
}

void EmptyScrollViewCell::configureTryAgainBtn() {
    m_tryAgainBtn = addButton(QStringLiteral("Endre søket og prøv igjen"));
    m_tryAgainBtn->addTarget(ui::Control::Event::TouchUpInside, this, [this] { tryAgainPressed(); });
}

void EmptyScrollViewCell::configureCall5775Btn() {
    // Without calling, m_call5775Btn stays nullptr, and both configureSeparators and
    // layoutSubviews test it.
    if (!QVUrlHelper::canCall())
        return;
    m_call5775Btn = addButton(QStringLiteral("Ring 5775 for hjelp"));
    m_call5775Btn->setSubTitle(QStringLiteral("NB! Solbrekk 5775s ordinære takst påløper"));
    m_call5775Btn->addTarget(ui::Control::Event::TouchUpInside, this, [this] { call5775Pressed(); });
}

void EmptyScrollViewCell::configureSeparators() {
    // One separator above the try-again button, one below it, and a third below the call button
    // when it exists; layoutSubviews reads at(2) only under the same condition.
    const int count = m_call5775Btn ? 3 : 2;
    for (int i = 0; i < count; ++i) {
        auto* separator = new ui::View;
        separator->setBackgroundColor(DesignElements::separatorColor());
        addSubview(separator);
        m_simulatedSeparators.append(separator);
    }
}

void EmptyScrollViewCell::tryAgainPressed() {
    // Does nothing when there is no app delegate or when the front-most controller is not a
    // BaseController.
    const AppDelegate* delegate = AppDelegate::appDelegate();
    if (!delegate)
        return;
    if (auto* screen = qobject_cast<BaseController*>(delegate->frontMostController()))
        screen->changeSearchInvoked();
}

void EmptyScrollViewCell::call5775Pressed() {
    ClientEventUtils::callNumber(Constants::call5775Number(), QString());
}

void EmptyScrollViewCell::layoutSubviews() {
    const float width = float(frame().width());
    // The message is measured against the width less the insets, with unbounded height, so it
    // wraps to as many lines as it needs.
    const QSizeF textSize =
        m_infoLabel->sizeThatFits(QSizeF(width - kLabelSideInsets, std::numeric_limits<double>::max()));
    // Centred and rounded: at width 320 with text 200 wide, it starts at x 60.
    m_infoLabel->setFrame(QRectF(std::round((width - float(textSize.width())) / 2), kLabelY, textSize.width(),
                                 textSize.height()));

    auto placeBelow = [width](ui::View* view, double top, double height) {
        view->setFrame(QRectF(0, top, width, height));
        return view->frame().bottom();
    };
    // Twice the label's centre is its top plus its bottom, so the stack starts kLabelY below the
    // label: a 50-high label at y 30 has centre 55, giving y 110, which is 30 below its bottom at
    // 80.
    double y = std::round(2 * float(m_infoLabel->frame().center().y()));
    y = placeBelow(m_simulatedSeparators.at(0), y, kSeparatorHeight);
    y = placeBelow(m_tryAgainBtn, y, kTryAgainHeight);
    placeBelow(m_simulatedSeparators.at(1), y, kSeparatorHeight);
    if (m_call5775Btn) {
        y = placeBelow(m_call5775Btn, y, kCallHeight);
        placeBelow(m_simulatedSeparators.at(2), y, kSeparatorHeight);
    }
}

// Keeps the current frame width and ignores the requested size.
QSizeF EmptyScrollViewCell::sizeThatFits(const QSizeF& /*size*/) const {
    return {frame().width(), viewHeight()};
}
