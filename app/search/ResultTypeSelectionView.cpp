/*
 * Creates the result-type selector through the nib registry and drives its segment selection. The
 * builder makes a grey view holding a four-segment control. awakeFromNib then styles it, sets its
 * localized titles, connects it and disables it. A tap, or a delayed setSelectedType from a
 * screen, ends in onSegmentSelected. That method sends the list's measurement event and then tells
 * the delegate.
 */
#include "ResultTypeSelectionView.h"

#include "platform/foundation/Clock.h"
#include "platform/foundation/Strings.h"
#include "platform/ui/NibRegistry.h"
#include "platform/ui/SegmentedControl.h"

#include "app/measurement/Tns.h"
#include "app/style/CompatibilityUtils.h"
#include "app/style/DesignElements.h"
#include "lib/QVView.h"

namespace {

// The selector's size, in points, before a screen gives it its own frame.
constexpr QSizeF kSelectorInterfaceSize{320, 44};
constexpr double kControlInset = 8;

// The order of these title keys must match the selection types 0 to 3, because a title is set at
// the segment whose index equals its position here.
const char* const kSegmentTitleKeys[] = {"ResultSelectionViewPerson", "ResultSelectionViewCompany",
                                         "ResultSelectionViewAddress", "ResultSelectionViewNearBy"};

} // namespace

ResultTypeSelectionView* ResultTypeSelectionView::loadInstanceFromNib() {
    // The builder is registered only on the first call. The lambda runs once, when the static is
    // initialized.
    static const bool registered = [] {
        ui::NibRegistry::registerBuilder(kNibName, [] { return buildFromInterface(); });
        return true;
    }();
    Q_UNUSED(registered);
    // qobject_cast returns null if the registry yields something other than this class.
    return qobject_cast<ResultTypeSelectionView*>(QVView::loadFromNibNamed(kNibName));
}

// The interface file: the four-segment control across the view, a margin around it, on the style's
// grey, as the bars around other segmented controls (the view lies over the map).
ResultTypeSelectionView* ResultTypeSelectionView::buildFromInterface() {
    auto* view = new ResultTypeSelectionView(QRectF(QPointF(0, 0), kSelectorInterfaceSize));
    view->setBackgroundColor(DesignElements::backgroundGreyColor());
    // The four segments start with empty titles. configureSegmentTitles fills them in
    // awakeFromNib.
    view->m_control = new ui::SegmentedControl(QStringList{QString(), QString(), QString(), QString()});
    view->m_control->setFrame(QRectF(QPointF(0, 0), kSelectorInterfaceSize)
                                  .adjusted(kControlInset, kControlInset, -kControlInset, -kControlInset));
    view->m_control->setAutoresizingMask(ui::FlexibleWidth | ui::FlexibleHeight);
    view->addSubview(view->m_control);
    // The view is built in code, so awakeFromNib is called here by hand to run the setup that an
    // interface file load would run.
    view->awakeFromNib();
    return view;
}

ResultTypeSelectionView::ResultTypeSelectionView(const QRectF& frame)
    : ui::View(frame) {}

void ResultTypeSelectionView::awakeFromNib() {
    CompatibilityUtils::styleSegmentControlAsPlatformVersion(m_control);
    configureSegmentTitles();
    configureSegmentButtonsDelegate();
    setEnabled(false);
}

void ResultTypeSelectionView::configureSegmentTitles() {
    // The loop runs four times, once per entry in kSegmentTitleKeys.
    for (int index = 0; index < 4; ++index)
        m_control->setTitleForSegmentAtIndex(
            foundation::Strings::localized(QString::fromLatin1(kSegmentTitleKeys[index])), index);
}

void ResultTypeSelectionView::configureSegmentButtonsDelegate() {
    m_control->addTarget(ui::Control::Event::ValueChanged, this, [this] { onSegmentSelected(); });
}

void ResultTypeSelectionView::setSelectedType(int selectionType) {
    // Each call schedules its own selection, and none is cancelled. Two calls in a row therefore
    // both run after the delay.
    foundation::Clock::current().schedule(kSelectionDelayMs, this,
                                          [this, selectionType] { internalSelectType(selectionType); });
}

void ResultTypeSelectionView::internalSelectType(int selectionType) {
    m_control->setSelectedSegmentIndex(selectionType);
    // onSegmentSelected is called directly, so a selection made by the screen reports its event
    // and tells the delegate just as a tap does.
    onSegmentSelected();
}

int ResultTypeSelectionView::selectedType() const {
    return m_control->selectedSegmentIndex();
}

void ResultTypeSelectionView::setEnabled(bool enabled) {
    m_control->setEnabled(enabled);
}

// For example, ResultTypeProximity gives kNearby (3) and ResultTypeAddress gives kPlaces (2).
int ResultTypeSelectionView::selectionTypeFromResultType(ResultType resultType) {
    switch (resultType) {
    case ResultTypeAddress:
        return kPlaces;
    case ResultTypeCompany:
        return kCompanies;
    case ResultTypeProximity:
        return kNearby;
    default:
        return kPersons;
    }
}

void ResultTypeSelectionView::onSegmentSelected() {
    // Any index outside 0 to 3 sends no event but still reaches the delegate.
    const int index = m_control->selectedSegmentIndex();
    const Tns& tns = Tns::sharedInstance();
    switch (index) {
    case kPersons:
        tns.sendResultListPerson();
        break;
    case kCompanies:
        tns.sendResultListCompany();
        break;
    case kPlaces:
        tns.sendResultListAddress();
        break;
    case kNearby:
        tns.sendResultListNearBy();
        break;
    default:
        break;
    }
    if (m_delegate)
        m_delegate->onResultTypeSelected(index);
}
