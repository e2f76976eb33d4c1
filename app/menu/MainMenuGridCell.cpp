/*
 * Builds the main menu's grid buttons from one of two registered interface builders, one for
 * phones and one for tablets, and tracks a finger to darken the cell, run its action and restore
 * its colour. cellWithIconImage registers the builders once and loads the idiom's interface. It
 * then narrows a phone cell to the screen, stores the action, sets the icon and title, and on
 * tablets grows the cell to fit the title. The touch handlers share m_selected and the two
 * background colours set in awakeFromNib. touchesEnded runs the action only for a lift inside the
 * bounds and restores the normal colour after kSetNormalDelayMs.
 */
#include "MainMenuGridCell.h"

#include <cmath>

#include "platform/ui/Device.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/NibRegistry.h"
#include "platform/ui/Touch.h"

#include "app/style/FontFactory.h"
#include "lib/QVColor.h"
#include "lib/QVView.h"

namespace {

constexpr double kGridCellCornerRadius = 5;
constexpr double kGridTitleFontSize = 15;
constexpr double kTitleHeight = 36;
constexpr double kTitleSideInset = 4;
constexpr double kIconSize = 44;
constexpr QSizeF kPhoneSize{130, 100};
constexpr QSizeF kPadSize{190, 130};

bool isPad() {
    return ui::Device::current().idiom() == ui::Idiom::Pad;
}

} // namespace

void MainMenuGridCell::registerInterfaces() {
    // The static local's initializer runs once, so the builders are registered a single time
    // however many cells are made. Phone cells put the icon at y 12 and the title at 60; tablet
    // cells put them at 18 and 74.
    static const bool registered = [] {
        ui::NibRegistry::registerBuilder(kPhoneNibName,
                                         [] { return buildFromInterface(kPhoneSize, 12, 60); });
        ui::NibRegistry::registerBuilder(kPadNibName, [] { return buildFromInterface(kPadSize, 18, 74); });
        return true;
    }();
    Q_UNUSED(registered);
}

// The interface files: the icon centred near the top, the title centred below it.
MainMenuGridCell* MainMenuGridCell::buildFromInterface(const QSizeF& size, double iconTop, double titleTop) {
    // At the tablet size the 44-point icon is centred at x (190 - 44) / 2 = 73, and the title
    // spans x 4 to 186. awakeFromNib styles these parts, so they must exist before it runs.
    auto* cell = new MainMenuGridCell(QRectF(QPointF(0, 0), size));
    cell->m_iconView = new ui::ImageView;
    cell->m_iconView->setFrame(QRectF((size.width() - kIconSize) / 2, iconTop, kIconSize, kIconSize));
    cell->m_iconView->setContentMode(ui::ContentMode::Center);
    cell->m_iconView->setAutoresizingMask(ui::FlexibleLeftMargin | ui::FlexibleRightMargin);
    cell->addSubview(cell->m_iconView);
    cell->m_titleLabel =
        new ui::Label(QRectF(kTitleSideInset, titleTop, size.width() - 2 * kTitleSideInset, kTitleHeight));
    cell->m_titleLabel->setTextColor(Qt::white);
    cell->m_titleLabel->setTextAlignment(Qt::AlignHCenter);
    cell->m_titleLabel->setAutoresizingMask(ui::FlexibleWidth);
    cell->addSubview(cell->m_titleLabel);
    cell->awakeFromNib();
    return cell;
}

MainMenuGridCell* MainMenuGridCell::cellWithIconImage(const QString& iconName, const QString& title,
                                                      ActionBlock actionBlock) {
    registerInterfaces();
    auto* cell =
        qobject_cast<MainMenuGridCell*>(QVView::loadFromNibNamed(isPad() ? kPadNibName : kPhoneNibName));
    if (!isPad()) {
        const QRectF frame = cell->frame();
        // Phone cells are resized to half the screen less 30: a 375-wide screen gives floor(157.5)
        // = 157. The height stays the builder's 100.
        const float width = std::floor((float(ui::Device::current().screenSize().width()) - 60.0F) * 0.5F);
        cell->setFrame(QRectF(frame.topLeft(), QSizeF(width, frame.height())));
    }
    cell->m_actionBlock = std::move(actionBlock);
    cell->configureWithIconImage(ui::Image::named(iconName), title);
    // Growing comes after the title is set, because the needed height depends on its text.
    if (isPad())
        cell->growToFitTitle();
    return cell;
}

MainMenuGridCell::MainMenuGridCell(const QRectF& frame)
    : ui::View(frame) {}

void MainMenuGridCell::awakeFromNib() {
    setCornerRadius(kGridCellCornerRadius);
    // Black at alpha 36 of 255 is the pressed tint. The normal colour starts as a
    // default-constructed QColor.
    m_selectedBackgroundColor = QVColor::rgbColorWithRed(0, 0, 0, 36);
    setNormalBackgroundColor(QColor());
    m_titleLabel->setFont(FontFactory::font_OpenSansSemiBoldWithSize(kGridTitleFontSize));
    m_titleLabel->setShadow(m_titleLabel->shadowColor(), QPointF(0, 0));
    m_titleLabel->setLineBreakMode(ui::LineBreakMode::WordWrap);
    // Zero lines with word wrap lets the title take as many lines as it needs, which
    // growToFitTitle measures.
    m_titleLabel->setNumberOfLines(0);
}

void MainMenuGridCell::setNormalBackgroundColor(const QColor& color) {
    m_normalBackgroundColor = color;
    setBackgroundColor(color);
}

void MainMenuGridCell::configureWithIconImage(const ui::Image& icon, const QString& title) {
    m_iconView->setImage(icon);
    m_titleLabel->setText(title);
}

void MainMenuGridCell::growToFitTitle() {
    const QRectF labelFrame = m_titleLabel->frame();
    // Measures at the label's width with unbounded height and rounds up. A needed 53.2 against 36
    // grows both the label and the cell by 18. A title that already fits leaves both unchanged;
    // neither ever shrinks.
    const double needed = std::ceil(m_titleLabel->sizeThatFits(QSizeF(labelFrame.width(), 0)).height());
    const double growth = needed - labelFrame.height();
    if (growth <= 0)
        return;
    m_titleLabel->setFrame(labelFrame.adjusted(0, 0, 0, growth));
    setFrame(frame().adjusted(0, 0, 0, growth));
}

bool MainMenuGridCell::isTouchInside(const ui::Touch& touch) const {
    return bounds().contains(touch.locationInView(this));
}

void MainMenuGridCell::showSelected() {
    setBackgroundColor(m_selectedBackgroundColor);
    m_selected = true;
}

void MainMenuGridCell::setNormal() {
    setBackgroundColor(m_normalBackgroundColor);
    m_selected = false;
}

void MainMenuGridCell::touchesBegan(const ui::Touch& /*touch*/) {
    // Darkens only when a pressed colour exists, which awakeFromNib provides for built cells.
    if (m_selectedBackgroundColor.isValid())
        showSelected();
}

void MainMenuGridCell::touchesMoved(const ui::Touch& touch) {
    // Dragging off the cell restores its colour and dragging back darkens it, so the colour shows
    // whether a lift would act.
    if (isTouchInside(touch))
        showSelected();
    else
        setNormal();
}

void MainMenuGridCell::touchesCancelled(const ui::Touch& /*touch*/) {
    if (m_selected)
        setBackgroundColor(m_normalBackgroundColor);
}

void MainMenuGridCell::touchesEnded(const ui::Touch& touch) {
    // The action runs only when the finger lifts inside the cell. Either way the normal colour
    // returns after kSetNormalDelayMs, so even a quick tap shows the press briefly.
    if (isTouchInside(touch) && m_actionBlock)
        m_actionBlock();
    m_setNormalCall.start(kSetNormalDelayMs, this, [this] { setNormal(); });
}
