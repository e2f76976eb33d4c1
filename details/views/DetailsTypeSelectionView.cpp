/*
 * Builds the map-type selector: a segmented control with three segments (map, photo and hybrid, at
 * indices 0 to 2). Each selection is passed to the delegate as the segment index plus
 * m_buttonIndexOffset. setDetailsSelectionMode rebuilds the segments, can remove all three, and
 * then re-centres the control at 100 points per segment.
 */
#include "DetailsTypeSelectionView.h"

#include <cmath>

#include "app/style/CompatibilityUtils.h"
#include "client/config/Is.h"
#include "lib/QVView.h"
#include "platform/foundation/Strings.h"
#include "platform/ui/NibRegistry.h"
#include "platform/ui/SegmentedControl.h"

using foundation::Strings;

namespace {

constexpr QSizeF kSelectionInterfaceSize{320, 44};
constexpr double kTypeSegmentWidth = 100;
constexpr double kControlTop = 8;
constexpr int kMapSegmentCount = 3;
const QColor kDisabledTitleColor = Qt::lightGray;

} // namespace

DetailsTypeSelectionView* DetailsTypeSelectionView::loadInstanceFromNib() {
    static const bool registered = [] {
        ui::NibRegistry::registerBuilder(kNibName, [] { return buildFromInterface(); });
        return true;
    }();
    Q_UNUSED(registered);
    return qobject_cast<DetailsTypeSelectionView*>(QVView::loadFromNibNamed(kNibName));
}

// The interface file: the segmented control, centred near the selector's top.
DetailsTypeSelectionView* DetailsTypeSelectionView::buildFromInterface() {
    auto* selector = new DetailsTypeSelectionView(QRectF(QPointF(0, 0), kSelectionInterfaceSize));
    auto* control = new ui::SegmentedControl;
    // Starts 10 points in from each side, for example 300 wide in a 320-point selector;
    // adjustSegmentControlWidth later sets the real width.
    control->setFrame(
        QRectF(10, kControlTop, kSelectionInterfaceSize.width() - 20, control->frame().height()));
    control->setAutoresizingMask(ui::FlexibleLeftMargin | ui::FlexibleRightMargin);
    selector->m_detailTypeSegmentedControl = control;
    selector->addSubview(control);
    selector->awakeFromNib();
    return selector;
}

DetailsTypeSelectionView::DetailsTypeSelectionView(const QRectF& frame)
    : ui::View(frame) {}

DetailsTypeSelectionView* DetailsTypeSelectionView::awakeAfterUsingCoder() {
    return isEmptyPlaceHolder() ? QVView::takePlaceOf(loadInstanceFromNib(), *this) : this;
}

void DetailsTypeSelectionView::awakeFromNib() {
    configureSegmentTitles();
    configureSegmentButtonsDelegate();
    CompatibilityUtils::styleSegmentControlAsPlatformVersion(m_detailTypeSegmentedControl);
    // Only tablets get light grey titles on disabled segments.
    if (Is::iPad())
        m_detailTypeSegmentedControl->setDisabledTitleColor(kDisabledTitleColor);
}

void DetailsTypeSelectionView::configureSegmentTitles() {
    // Clearing first means each rebuild ends with exactly three segments, never duplicates.
    m_detailTypeSegmentedControl->removeAllSegments();
    m_detailTypeSegmentedControl->insertSegmentWithTitle(
        Strings::localized("CompanyDetailsTypeSelectionViewMap"), 0);
    m_detailTypeSegmentedControl->insertSegmentWithTitle(
        Strings::localized("CompanyDetailsTypeSelectionViewPhoto"), 1);
    m_detailTypeSegmentedControl->insertSegmentWithTitle(
        Strings::localized("CompanyDetailsTypeSelectionViewHybrid"), 2);
}

void DetailsTypeSelectionView::configureSegmentButtonsDelegate() {
    m_detailTypeSegmentedControl->addTarget(ui::Control::Event::ValueChanged, this,
                                            [this] { onSegmentSelected(); });
}

void DetailsTypeSelectionView::onSegmentSelected() {
    // With no delegate the selection is dropped. Example: with an offset of 0, choosing "Photo"
    // reports 1.
    if (m_delegate)
        m_delegate->detailsTypeSelectionView(this, m_detailTypeSegmentedControl->selectedSegmentIndex() +
                                                       m_buttonIndexOffset);
}

void DetailsTypeSelectionView::setEnabled(bool enabled) {
    m_detailTypeSegmentedControl->setEnabled(enabled);
}

void DetailsTypeSelectionView::setSelectedType(int type) {
    m_detailTypeSegmentedControl->setSelectedSegmentIndex(type);
    // The report is made explicitly, so the delegate hears about the selection even if it did not
    // change.
    onSegmentSelected();
}

void DetailsTypeSelectionView::setDetailsSelectionMode(int mode) {
    // The offset goes back to 0 before each rebuild, so reported types match the rebuilt segment
    // indices.
    m_buttonIndexOffset = 0;
    configureSegmentTitles();
    if (mode == kModeMapSelected)
        m_detailTypeSegmentedControl->setSelectedSegmentIndex(0);
    else if (mode == kModeNoButtons)
        removeMapButtons();
    adjustSegmentControlWidth();
}

void DetailsTypeSelectionView::removeMapButtons() {
    removeButtonsFromIndex(0, kMapSegmentCount);
}

void DetailsTypeSelectionView::removeButtonsFromIndex(int index, int removeCount) {
    // Removes at the same index each time, because later segments shift down. Index 0 with a count
    // of 3 removes the first three segments.
    for (int removed = 0; removed < removeCount; ++removed)
        m_detailTypeSegmentedControl->removeSegmentAtIndex(index);
}

void DetailsTypeSelectionView::adjustSegmentControlWidth() {
    QRectF frame = m_detailTypeSegmentedControl->frame();
    frame.setWidth(kTypeSegmentWidth * m_detailTypeSegmentedControl->numberOfSegments());
    // Three segments give a 300-point control; in a 320-point selector its left edge is round(20 /
    // 2) = 10. With no segments the width is 0 and the control sits at the centre, 160.
    frame.moveLeft(std::round((this->frame().width() - frame.width()) / 2));
    m_detailTypeSegmentedControl->setFrame(frame);
}
