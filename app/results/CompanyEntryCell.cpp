/*
 * Shows a company entry in a result list. The row holds the name, street and post address, an
 * optional call button with its label, an optional logo, contact points and, when asked, the
 * distance. The constructor builds the subviews from the entry and makes the cell the delegate of
 * its own gesture recognizers. As a result, touches on controls and images are not taken by the
 * row. layoutSubviews stacks the parts from the top and puts the logo beside the call button. It
 * pins the distance label to the bottom of the last row and narrows that row so the two do not
 * overlap.
 */
#include "CompanyEntryCell.h"

#include "client/images/ImageView.h"
#include "details/actions/ClientEventUtils.h"
#include "lib/QVColor.h"
#include "platform/ui/Control.h"
#include "platform/ui/Label.h"

#include "app/results/ResultCellCommons.h"
#include "app/style/FontFactory.h"
#include "app/views/Button.h"

namespace {

constexpr double kCellMargin = ResultCellCommons::kMargin;
constexpr double kSpacing = ResultCellCommons::kSpacing;
constexpr double kAddressSpacing = 3;
constexpr double kCellRightInset = ResultCellCommons::kRightInset;
constexpr double kCellBottomPadding = ResultCellCommons::kBottomPadding;
constexpr double kDistanceRightInset = 32;
// The last row part is capped at the cell width minus this gap minus the distance label's width.
constexpr double kDistanceGap = 60;
const QRectF kLogoFrame(0, 0, 70, 30);

bool isControlOrImage(const ui::View* view) {
    return qobject_cast<const ui::Control*>(view) || qobject_cast<const ImageView*>(view);
}

} // namespace

CompanyEntryCell::CompanyEntryCell(const std::shared_ptr<CompanyEntry>& entry, bool showDistance)
    : BaseCell(ResultCellCommons::dataForEntry(entry)) {
    configureWithShowDistanceLabel(showDistance);
    // With the cell as delegate of its own recognizers, gestureRecognizerShouldReceiveTouch can
    // refuse touches on the call button and the logo.
    for (ui::GestureRecognizer* recognizer : gestureRecognizers())
        recognizer->setDelegate(this);
}

std::shared_ptr<CompanyEntry> CompanyEntryCell::companyEntry() const {
    return std::dynamic_pointer_cast<CompanyEntry>(ResultCellCommons::entryOfCell(this));
}

void CompanyEntryCell::configureWithShowDistanceLabel(bool showDistance) {
    const std::shared_ptr<CompanyEntry> entry = companyEntry();
    const QFont addressFont = FontFactory::font_OpenSansRegularWithSize(13);
    m_nameLabel = ResultCellCommons::addLabel(this, entry->name, FontFactory::font_OpenSansBoldWithSize(14));
    m_addressLabel = ResultCellCommons::addLabel(this, entry->streetAddress.displayValue, addressFont);
    m_postAddressLabel = ResultCellCommons::addLabel(this, entry->postAddress.displayValue, addressFont);

    const ResultCellCommons::CallPart callPart =
        ResultCellCommons::addCallPart(this, entry->phoneNumber, entry->entryId());
    m_callButton = callPart.callButton;
    m_callLabel = callPart.callLabel;
    m_callBlock = callPart.callBlock;
    if (m_callButton)
        m_callButton->addTarget(ui::Control::Event::TouchUpInside, this, [this] { callButtonInvoked(); });

    configureLogo(entry->logo);

    m_contactPointLabel = ResultCellCommons::labelForContactPoints(entry->contactPoints);
    // The helper may return null, so the label is added only when it exists.
    if (m_contactPointLabel)
        addSubview(m_contactPointLabel);

    // Without showDistance the label stays null, and layout skips the distance step.
    if (showDistance)
        m_distanceLabel = ResultCellCommons::addLabel(this, entry->distanceDisplayValue,
                                                      FontFactory::font_OpenSansRegularWithSize(12),
                                                      QVColor::rgbColorWithRed(102, 102, 102));
}

void CompanyEntryCell::configureLogo(const Logo& logo) {
    // With no image address, no logo view is made, and layout stacks the call label under the
    // button instead.
    if (logo.imageUri.isEmpty())
        return;
    m_logoView = new ImageView(kLogoFrame);
    // A logo without an action is made non-interactive instead of getting an empty click action.
    if (ClientEventUtils::LogoAction action = ClientEventUtils::makeLogoViewAction(logo))
        m_logoView->setOnClickAction(std::move(action));
    else
        m_logoView->setUserInteractionEnabled(false);
    m_logoView->loadNonHighResImageFromUrl(logo.imageUri);
    addSubview(m_logoView);
}

void CompanyEntryCell::callButtonInvoked() {
    if (m_callBlock)
        m_callBlock();
}

bool CompanyEntryCell::gestureRecognizerShouldReceiveTouch(ui::GestureRecognizer* /*recognizer*/,
                                                           const ui::Touch& touch) {
    // Refusing touches on a control or an ImageView keeps a tap on them from also counting as a
    // tap on the row.
    return !isControlOrImage(touch.view());
}

void CompanyEntryCell::layoutSubviews() {
    const double width = frame().width();
    const double textWidth = width - kCellRightInset;
    double y = kCellMargin;
    double nextX = kCellMargin;
    ui::View* lastRowPart = nullptr;
    // placeAt keeps each view's height and sets only its origin and width.
    auto placeAt = [](ui::View* view, double x, double top, double viewWidth) {
        view->setFrame(QRectF(x, top, viewWidth, view->frame().height()));
    };

    if (m_nameLabel) {
        placeAt(m_nameLabel, kCellMargin, y, textWidth);
        y = m_nameLabel->frame().bottom() + kSpacing;
    }
    if (m_addressLabel) {
        placeAt(m_addressLabel, kCellMargin, y, textWidth);
        y = m_addressLabel->frame().bottom() + kAddressSpacing;
    }
    if (m_postAddressLabel) {
        placeAt(m_postAddressLabel, kCellMargin, y, textWidth);
        y = m_postAddressLabel->frame().bottom() + kSpacing;
    }
    // The call button starts a row. nextX is one margin to the right of the button, where the logo
    // goes on that row.
    if (m_callButton) {
        placeAt(m_callButton, kCellMargin, y, m_callButton->frame().width());
        y = m_callButton->frame().bottom() + kSpacing;
        nextX = kCellMargin + m_callButton->frame().width() + kCellMargin;
        lastRowPart = m_callButton;
    }
    if (m_logoView) {
        if (m_callButton) {
            // Here y is not advanced, so the logo shares the call button's row.
            placeAt(m_logoView, nextX, m_callButton->frame().y(), m_logoView->frame().width());
        } else {
            placeAt(m_logoView, kCellMargin, y, m_logoView->frame().width());
            y = m_logoView->frame().bottom() + kSpacing;
            nextX = kCellMargin + m_logoView->frame().width() + kCellMargin;
            lastRowPart = m_logoView;
        }
    }
    if (m_callLabel) {
        if (m_logoView) {
            const QRectF logo = m_logoView->frame();
            // The call label is centred vertically on the logo. The logo is 30 high (kLogoFrame),
            // so an 18-high label sits 6 points below the logo's top.
            placeAt(m_callLabel, nextX, logo.y() + (logo.height() - m_callLabel->frame().height()) / 2,
                    m_callLabel->frame().width());
        } else {
            placeAt(m_callLabel, kCellMargin, y, m_callLabel->frame().width());
            y = m_callLabel->frame().bottom() + kSpacing;
        }
    }
    if (m_contactPointLabel) {
        placeAt(m_contactPointLabel, m_nameLabel ? m_nameLabel->frame().x() : 0, y, textWidth);
        // The contact-point label becomes the last row part, so the distance label aligns with its
        // bottom rather than with the call row.
        lastRowPart = m_contactPointLabel;
    }
    if (m_distanceLabel) {
        const QSizeF distanceSize = m_distanceLabel->frame().size();
        // With no last row part, bottom equals the label's own height, which puts the label at y
        // 0.
        const double bottom = lastRowPart ? lastRowPart->frame().bottom() : distanceSize.height();
        // The label is right-aligned 32 points from the edge. A 320-wide cell and a 50-wide label
        // put it at x 320 - 32 - 50 = 238.
        m_distanceLabel->setFrame(QRectF(
            QPointF(width - kDistanceRightInset - distanceSize.width(), bottom - distanceSize.height()),
            distanceSize));
        if (lastRowPart) {
            QRectF partFrame = lastRowPart->frame();
            // Example: a width of 320 and a 50-wide distance label cap the last row part at 320 -
            // 60 - 50 = 210 points. A narrower part is left as it is.
            partFrame.setWidth(qMin(partFrame.width(), width - kDistanceGap - distanceSize.width()));
            lastRowPart->setFrame(partFrame);
        }
    }
    BaseCell::layoutSubviews();
}

QSizeF CompanyEntryCell::sizeThatFits(const QSizeF& /*size*/) const {
    // The offered size is ignored. The height is the content's viewHeight plus the shared bottom
    // padding.
    return {frame().width(), viewHeight() + kCellBottomPadding};
}
