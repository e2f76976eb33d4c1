/*
 * Builds and lays out the route list. The top block holds the start and destination with their
 * headings, two dividers, and the reverse and edit buttons. Below it, a scroller holds the
 * distance, duration and toll summary and then the turn list. The view is built in code and
 * registered under its interface name. The setters only change content and mark the view for
 * layout. layoutSubviews then stacks everything top to bottom and sizes the scroller's content.
 */
#include "DirectionsView.h"

#include <algorithm>

#include "app/style/DesignElements.h"
#include "app/style/FontFactory.h"
#include "lib/QVLayoutUtilities.h"
#include "lib/QVView.h"
#include "platform/foundation/Format.h"
#include "platform/foundation/Strings.h"
#include "platform/ui/NibRegistry.h"

using foundation::Strings;

namespace {

// Size the view is built at before its owner gives it a frame.
constexpr QSizeF kRouteListInterfaceSize{320, 460};
constexpr double kRouteMargin = 10;
// Where the ends' texts and the summary's values start, unless a summary name needs more room.
constexpr double kEndX = 50;
constexpr double kRouteFontSize = 15;
// Height of each of the two buttons.
constexpr double kRouteButtonHeight = 30;
// Below the second divider: room for the two buttons.
constexpr double kButtonsHeight = 88;
// Size of the background image a button shows while pressed.
constexpr QSizeF kButtonHighlightSize{280, 30};

// Makes a label that wraps onto as many lines as its text needs.
ui::Label* endLabel(const QString& text, const QFont& font) {
    auto* label = new ui::Label;
    label->setFont(font);
    label->setNumberOfLines(0);
    label->setLineBreakMode(ui::LineBreakMode::WordWrap);
    label->setText(text);
    return label;
}

ui::View* divider() {
    auto* line = new ui::View;
    line->setBackgroundColor(DesignElements::separatorColor());
    return line;
}

const char* const kDistanceKey = "DirectionsDistance";
const char* const kDurationKey = "DirectionsDuration";
const char* const kTollKey = "DirectionsToll";

// The ends and the summary's values share one column, right of every name the summary shows.
double valuesX() {
    // If the widest summary name needs 70 points, the ends also start at 70. If every name fits in
    // 50, they start at 50.
    return std::max(kEndX, NamedValueContainerView::valuesStartXForNames({Strings::localized(kDistanceKey),
                                                                          Strings::localized(kDurationKey),
                                                                          Strings::localized(kTollKey)}));
}

QString waitingText() {
    return Strings::localized(QStringLiteral("DirectionsViewWaitingPosition"));
}

} // namespace

DirectionsView::DirectionsView(const QRectF& frame)
    : ui::View(frame) {}

DirectionsView* DirectionsView::loadInstanceFromNib() {
    // The static local registers the builder only once, on the first load.
    static const bool registered = [] {
        ui::NibRegistry::registerBuilder(kNibName, [] { return buildFromInterface(); });
        return true;
    }();
    Q_UNUSED(registered);
    // Loading by name goes through the builder registered above.
    return qobject_cast<DirectionsView*>(QVView::loadFromNibNamed(kNibName));
}

// The interface file: the ends with their headings, dividers and buttons over the scroller that
// holds the summary and the turn list. Both end labels start in the waiting state.
DirectionsView* DirectionsView::buildFromInterface() {
    // Built at the interface size. The container starts with zero height until layoutSubviews
    // gives it one.
    auto* view = new DirectionsView(QRectF(QPointF(0, 0), kRouteListInterfaceSize));
    view->setBackgroundColor(Qt::white);
    view->m_fromToViewContainer = new ui::View(QRectF(0, 0, kRouteListInterfaceSize.width(), 0));
    view->m_fromToViewContainer->setAutoresizingMask(ui::FlexibleWidth);
    view->addSubview(view->m_fromToViewContainer);
    const QFont bold = FontFactory::font_OpenSansBoldWithSize(kRouteFontSize);
    const QFont regular = FontFactory::font_OpenSansRegularWithSize(kRouteFontSize);
    view->m_lblFromHeading = endLabel(Strings::localized(QStringLiteral("DirectionsFromHeading")), bold);
    view->m_lblFrom = endLabel(waitingText(), regular);
    view->m_divider1 = divider();
    view->m_lblToHeading = endLabel(Strings::localized(QStringLiteral("DirectionsToHeading")), bold);
    view->m_lblTo = endLabel(waitingText(), regular);
    view->m_divider2 = divider();
    view->m_revertRouteBtn = new ui::Button;
    view->m_editButton = new ui::Button;
    for (ui::View* part :
         QList<ui::View*>{view->m_lblFromHeading, view->m_lblFrom, view->m_divider1, view->m_lblToHeading,
                          view->m_lblTo, view->m_divider2, view->m_revertRouteBtn, view->m_editButton})
        view->m_fromToViewContainer->addSubview(part);
    view->m_directionsScroller = new ui::ScrollView;
    view->addSubview(view->m_directionsScroller);
    view->m_summary = new NamedValueContainerView;
    view->m_directionsScroller->addSubview(view->m_summary);
    view->m_routePoints = new RoutePointContainerView;
    view->m_directionsScroller->addSubview(view->m_routePoints);
    // Finishes the setup here, the same way a view loaded from an interface file would.
    view->awakeFromNib();
    return view;
}

void DirectionsView::awakeFromNib() {
    // Both buttons get fixed titles that are not looked up in the localization table.
    configureButton(m_revertRouteBtn, QStringLiteral("Snu retning"));
    configureButton(m_editButton, QStringLiteral("Endre rute"));
    setNeedsLayout();
}

void DirectionsView::configureButton(ui::Button* button, const QString& title) {
    button->setTitle(title);
    button->setTitleColor(DesignElements::backgroundBlueColor());
    // Pressed, a button shows white text on the bar background. At rest it shows blue text inside
    // a blue border.
    button->setTitleColor(Qt::white, ui::Control::Highlighted);
    button->setBackgroundImage(DesignElements::navigationBarBackgroundWithSize(kButtonHighlightSize),
                               ui::Control::Highlighted);
    button->setCornerRadius(DesignElements::guiGroupCornerRadius());
    button->setBorder(DesignElements::backgroundBlueColor(), 1);
}

void DirectionsView::setRevertRouteAction(QObject* context, std::function<void()> action) {
    // Adds a target each time it is called; earlier actions are not replaced.
    m_revertRouteBtn->addTarget(ui::Control::Event::TouchUpInside, context, std::move(action));
}

void DirectionsView::setEditRouteAction(QObject* context, std::function<void()> action) {
    m_editButton->addTarget(ui::Control::Event::TouchUpInside, context, std::move(action));
}

void DirectionsView::setFrom(const std::optional<DirectionsPoint>& point) {
    // The stored point is kept even when the label text stays unchanged.
    m_destinationFrom = point;
    showEnd(m_lblFrom, point);
    setNeedsLayout();
}

void DirectionsView::setTo(const std::optional<DirectionsPoint>& point) {
    m_destinationTo = point;
    showEnd(m_lblTo, point);
    setNeedsLayout();
}

// While the label waits, a missing point keeps waiting for the position and a point without
// name is the own position; afterwards only a name replaces the text.
void DirectionsView::showEnd(ui::Label* label, const std::optional<DirectionsPoint>& point) {
    // Only a label still showing its initial waiting text accepts a missing or unnamed point. For
    // example, a later point with an empty name leaves an earlier name in place.
    if (label->text() == waitingText()) {
        if (!point)
            label->setText(Strings::localized(QStringLiteral("DirectionsWaitingForPosition")));
        else
            label->setText(point->name().isEmpty() ? DirectionsPoint::ownPositionName() : point->name());
    } else if (point && !point->name().isEmpty()) {
        label->setText(point->name());
    }
}

void DirectionsView::setFromName(const QString& name) {
    // An empty name reads as the own position.
    m_lblFrom->setText(name.isEmpty() ? DirectionsPoint::ownPositionName() : name);
    setNeedsLayout();
}

void DirectionsView::setToName(const QString& name) {
    m_lblTo->setText(name.isEmpty() ? DirectionsPoint::ownPositionName() : name);
    setNeedsLayout();
}

void DirectionsView::reverseEnds() {
    // Swaps the shown texts along with the stored points. The summary and the list are cleared
    // because they describe the old direction.
    const QString fromText = m_lblFrom->text();
    m_lblFrom->setText(m_lblTo->text());
    m_lblTo->setText(fromText);
    std::swap(m_destinationFrom, m_destinationTo);
    m_summary->clear();
    m_routePoints->clear();
    setNeedsLayout();
}

void DirectionsView::setDirections(const std::optional<Directions>& directions) {
    // An absent route leaves the current summary and list unchanged.
    if (!directions)
        return;
    populateSummary(*directions);
    addTurnByTurnDirections(*directions);
    setNeedsLayout();
}

void DirectionsView::populateSummary(const Directions& directions) {
    // Clearing first keeps a second route from adding rows below the first one.
    m_summary->clear();
    m_summary->addValue(directions.distanceFormatted(), Strings::localized(kDistanceKey));
    m_summary->addValue(directions.timeFormatted(), Strings::localized(kDurationKey));
    if (directions.hasTollCost())
        m_summary->addValue(buildTollString(directions), Strings::localized(kTollKey));
}

QString DirectionsView::buildTollString(const Directions& directions) {
    // With costs 0, 30 and 90, the motorcycle fee is skipped and the car and lorry texts are
    // joined by a slash. If all three are zero or less, the result is empty.
    const std::pair<const char*, double> sums[] = {{"DirectionsTollMcFormat", directions.costTollMc()},
                                                   {"DirectionsTollCarFormat", directions.costTollCar()},
                                                   {"DirectionsTollLorryFormat", directions.costTollLorry()}};
    QString text;
    for (const auto& [key, sum] : sums) {
        if (sum <= 0)
            continue;
        if (!text.isEmpty())
            text += QStringLiteral(" / ");
        text += foundation::Format::fill(Strings::localized(key), {sum});
    }
    return text;
}

void DirectionsView::addTurnByTurnDirections(const Directions& directions) {
    m_routePoints->addDirections(directions.directions());
}

void DirectionsView::setFrame(const QRectF& frame) {
    ui::View::setFrame(frame);
    setNeedsLayout();
}

void DirectionsView::layoutSubviews() {
    // The layout runs top to bottom, and each row's position depends on the height of the row
    // above it.
    const double width = bounds().width();
    const double endX = valuesX();
    m_lblFromHeading->sizeToFit();
    m_lblFromHeading->setFrame(QRectF(QPointF(kRouteMargin, kRouteMargin), m_lblFromHeading->frame().size()));
    m_lblFrom->setFrame(QRectF(endX, kRouteMargin, width - endX - kRouteMargin, 0));
    QVLayoutUtilities::constrainLabel(m_lblFrom, m_lblFrom->frame().width());
    // Both end labels are given the start label's width, so they wrap within the same column.
    QVLayoutUtilities::constrainLabel(m_lblTo, m_lblFrom->frame().width());
    m_divider1->setFrame(QRectF(0, m_lblFrom->frame().bottom() + 5, width, 1));
    m_lblToHeading->sizeToFit();
    // The destination row starts one margin below the start label, and its divider sits 5 points
    // lower.
    const double toY = m_lblFrom->frame().bottom() + kRouteMargin;
    m_lblToHeading->setFrame(QRectF(QPointF(kRouteMargin, toY), m_lblToHeading->frame().size()));
    m_lblTo->setFrame(QRectF(QPointF(endX, toY), m_lblTo->frame().size()));
    m_divider2->setFrame(QRectF(0, m_lblTo->frame().bottom() + 9, width, 1));
    const double buttonsTop = m_divider2->frame().bottom() + kRouteMargin;
    m_revertRouteBtn->setFrame(
        QRectF(2 * kRouteMargin, buttonsTop, width - 4 * kRouteMargin, kRouteButtonHeight));
    m_editButton->setFrame(QRectF(2 * kRouteMargin, m_revertRouteBtn->frame().bottom() + kRouteMargin,
                                  width - 4 * kRouteMargin, kRouteButtonHeight));
    // The block reaches 88 points below the second divider. The two buttons and their margins use
    // 80 of that.
    m_fromToViewContainer->setFrame(QRectF(0, 0, width, m_divider2->frame().bottom() + kButtonsHeight));

    // Lines up the summary's values with the ends' column.
    m_summary->setValuesStartXPos(m_lblFrom->frame().x());
    m_summary->setFrame(QRectF(0, 0, width, 0));
    m_summary->setNeedsLayout();
    m_summary->layoutIfNeeded();
    // The turn list starts where the summary ends, once the summary has been laid out.
    m_routePoints->setFrame(QRectF(0, m_summary->frame().bottom(), width, 0));
    m_routePoints->setNeedsLayout();
    m_routePoints->layoutIfNeeded();
    const double scrollerTop = m_fromToViewContainer->frame().bottom();
    // The scroller takes the rest of the view's height below the top block.
    m_directionsScroller->setFrame(QRectF(0, scrollerTop, width, bounds().height() - scrollerTop));
    // Scrolls down to the end of the turn list.
    m_directionsScroller->setContentSize(QSizeF(width, m_routePoints->frame().bottom()));
}
