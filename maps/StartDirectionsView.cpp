/*
 * The route form: a from field and a to field, a start button and a suggestions list under each
 * field. Typing drops that field's picked place and, once the trimmed text is long enough, starts
 * an address search. The answer fills the list of the field that asked, if it still edits, and
 * picking a suggestion with a valid position makes it that end of the route. The start button
 * checks the ends in order and passes a destination and an optional starting point to the
 * delegate. Failed searches are remembered per field to explain a later start.
 */
#include "StartDirectionsView.h"

#include "app/alerts/AlertView.h"
#include "app/style/DesignElements.h"
#include "client/network/ProdNetworkClient.h"
#include "lib/QVView.h"
#include "maps/MapUtils.h"
#include "maps/OwnPositionCheck.h"
#include "platform/foundation/Format.h"
#include "platform/foundation/Strings.h"
#include "platform/ui/Device.h"
#include "platform/ui/NibRegistry.h"

using foundation::Strings;

namespace {

constexpr QSizeF kRouteFormInterfaceSize{320, 460};
constexpr double kFormMargin = 10;
constexpr double kFieldHeight = 36;
constexpr double kFormButtonHeight = 44;

ui::TextField* addressField(const QString& placeholder) {
    auto* field = new ui::TextField;
    field->setPlaceholder(placeholder);
    field->setBackgroundColor(Qt::white);
    field->setClearButtonMode(ui::TextField::ClearButtonMode::WhileEditing);
    return field;
}

} // namespace

StartDirectionsView::StartDirectionsView(const QRectF& frame)
    : ui::View(frame) {}

StartDirectionsView* StartDirectionsView::loadInstanceFromNib() {
    // The builder is registered with the nib registry on the first call only, before any lookup by
    // name.
    static const bool registered = [] {
        ui::NibRegistry::registerBuilder(kNibName, [] { return buildFromInterface(); });
        return true;
    }();
    Q_UNUSED(registered);
    // The cast gives null if the nib under this name builds some other kind of view.
    return qobject_cast<StartDirectionsView*>(QVView::loadFromNibNamed(kNibName));
}

// The interface file: the two fields, the start button and a drop-down under each field.
StartDirectionsView* StartDirectionsView::buildFromInterface() {
    // The parts are built at the interface file's size; every later setFrame lays them out again.
    auto* view = new StartDirectionsView(QRectF(QPointF(0, 0), kRouteFormInterfaceSize));
    view->m_fromField = addressField(QStringLiteral("Din posisjon"));
    view->m_toField = addressField(QStringLiteral("Sted"));
    view->m_startButton = new ui::Button;
    view->m_startButton->setTitle(Strings::localized(QStringLiteral("DirectionsStartButton")));
    view->m_startButton->setBackgroundImage(DesignElements::btnGreenBgImage());
    view->m_startButton->setBackgroundImage(DesignElements::btnGreenBgPressedImage(),
                                            ui::Control::Highlighted);
    view->m_startButton->addTarget(ui::Control::Event::TouchUpInside, view, [view] { view->startTouched(); });
    // Return on the keyboard acts like touching the start button.
    view->m_startButton->setKeyEquivalent(Qt::Key_Return);
    view->m_fromSuggestions = new QVSuggestionsView;
    view->m_toSuggestions = new QVSuggestionsView;
    for (ui::View* part : QList<ui::View*>{view->m_fromField, view->m_toField, view->m_startButton,
                                           view->m_fromSuggestions, view->m_toSuggestions})
        view->addSubview(part);
    view->m_fromField->setDelegate(view);
    view->m_toField->setDelegate(view);
    // awakeFromNib comes last because it hooks up the suggestion lists, which must already exist.
    view->awakeFromNib();
    return view;
}

void StartDirectionsView::awakeFromNib() {
    setBackgroundColor(DesignElements::backgroundGreyColor());
    m_fromSuggestions->setDelegate(this);
    m_toSuggestions->setDelegate(this);
    // Searches started in getSuggestionsFromServer go through this searcher.
    m_searcher = new AddressLookupFacade(this, ProdNetworkClient::client(), this);
    setNeedsLayout();
}

void StartDirectionsView::setFrame(const QRectF& frame) {
    ui::View::setFrame(frame);
    // Every frame change asks for a new layout, so the fields follow the new width.
    setNeedsLayout();
}

void StartDirectionsView::layoutSubviews() {
    // Fields and button are stacked with 10-point gaps: in a 320-wide form the from field spans y
    // 10 to 46, the to field 56 to 92 and the button 102 to 146, each 300 wide. The suggestion
    // lists are not placed here.
    const double width = bounds().width() - 2 * kFormMargin;
    m_fromField->setFrame(QRectF(kFormMargin, kFormMargin, width, kFieldHeight));
    m_toField->setFrame(
        QRectF(kFormMargin, m_fromField->frame().bottom() + kFormMargin, width, kFieldHeight));
    m_startButton->setFrame(
        QRectF(kFormMargin, m_toField->frame().bottom() + kFormMargin, width, kFormButtonHeight));
}

std::shared_ptr<StartDirectionsItem>
StartDirectionsView::itemFromPoint(const std::optional<DirectionsPoint>& point) {
    if (!point)
        return nullptr;
    // The point's name is passed twice, and its coordinate is carried over so the item can become
    // a route end again.
    auto item = std::make_shared<StartDirectionsItem>(point->name(), point->name());
    item->setCoordinate(point->coordinate());
    return item;
}

void StartDirectionsView::refreshFields() {
    // Only ends that have an item overwrite a field; the other field keeps its text.
    if (m_chosenFrom)
        m_fromField->setText(m_chosenFrom->suggestionText());
    if (m_chosenTo)
        m_toField->setText(m_chosenTo->suggestionText());
}

void StartDirectionsView::beginEditingAsTheFormOpens() {
    // Does nothing while either field edits; otherwise the from field gets the keyboard when it is
    // empty, else the to field does.
    if (m_fromField->isEditing() || m_toField->isEditing())
        return;
    (m_fromField->text().isEmpty() ? m_fromField : m_toField)->becomeFirstResponder();
}

bool StartDirectionsView::valid(const QString& text) {
    // True for texts under two characters, which get no search: "a" clears the list, "ab" asks the
    // server.
    return text.size() < 2;
}

void StartDirectionsView::getSuggestionsFromServer(const QString& text) {
    // The asking field and its text are recorded before the search, so the answer reaches the
    // right list and a failure can later be matched to that text.
    m_askingField = m_fromField->isEditing() ? m_fromField : m_toField;
    m_askedText = text;
    m_searcher->performSearchWithQuery(text);
}

QVSuggestionsView* StartDirectionsView::suggestionsOf(const ui::TextField* field) const {
    return field == m_fromField ? m_fromSuggestions : m_toSuggestions;
}

bool StartDirectionsView::focusNextPrevChild(bool /*next*/) {
    // Tab in either direction moves between the two fields: from the from field to the to field,
    // and from anywhere else to the from field.
    return (m_fromField->isEditing() ? m_toField : m_fromField)->becomeFirstResponder();
}

// A touch on the form around its fields and buttons; touches of its lists come here too, through
// the views they landed in.
void StartDirectionsView::touchesBegan(const ui::Touch& touch) {
    // Only touches on the form's own background end editing; touches that land in a field or the
    // button do not.
    if (touch.view() == this)
        endEditing(true);
}

void StartDirectionsView::textFieldDidEndEditing(ui::TextField* field) {
    // Leaving a field closes its list.
    suggestionsOf(field)->setSuggestionItems({});
}

// A Return that picks no suggestion goes on to the start button, which the list may cover.
bool StartDirectionsView::textFieldShouldReturn(ui::TextField* field) {
    suggestionsOf(field)->setSuggestionItems({});
    return true;
}

bool StartDirectionsView::textFieldShouldChangeCharactersInRange(ui::TextField* field, int location,
                                                                 int length, const QString& replacement) {
    // The text as it will be after the edit, trimmed: "Ab" with "c" inserted at 2 gives "Abc".
    const QString text = QString(field->text()).replace(location, length, replacement).trimmed();
    (field == m_fromField ? m_chosenFrom : m_chosenTo) = nullptr;
    // Any edit forgets the place picked for that field, so starting needs a new pick; the list is
    // then cleared or refilled by a search.
    if (valid(text))
        suggestionsOf(field)->setSuggestionItems({});
    else
        getSuggestionsFromServer(text);
    // Returning true lets the field apply the edit itself.
    return true;
}

bool StartDirectionsView::textFieldShouldClear(ui::TextField* field) {
    // Clearing the field closes its list and forgets its picked place.
    suggestionsOf(field)->setSuggestionItems({});
    (field == m_fromField ? m_chosenFrom : m_chosenTo) = nullptr;
    return true;
}

void StartDirectionsView::lookupSuccessWithCategoryResult(
    const QList<std::shared_ptr<StartDirectionsItem>>& items) {
    // A success clears the failure recorded for the asking field.
    m_lookupFailures.remove(m_askingField);
    showInAskingField(items);
}

// Kept even when the field no longer edits: starting the route then says why nothing was found.
void StartDirectionsView::lookupFailedCatWithError(const foundation::Error& error) {
    // The failure is tied to the field and to the text it searched for.
    if (m_askingField)
        m_lookupFailures.insert(m_askingField, {m_askedText, error.localizedDescription()});
    // The error is shown in the asking field's list as a single suggestion with an empty first
    // text.
    showInAskingField({std::make_shared<StartDirectionsItem>(QString(), error.localizedDescription())});
}

void StartDirectionsView::showInAskingField(const QList<std::shared_ptr<StartDirectionsItem>>& items) {
    // Answers that arrive after the field has stopped editing are dropped.
    if (!m_askingField || !m_askingField->isEditing())
        return;
    suggestionsOf(m_askingField)->setSuggestionItems(QVSuggestionsView::Items(items.cbegin(), items.cend()));
    (m_askingField == m_fromField ? m_chosenFrom : m_chosenTo) = nullptr;
}

// A suggestion without a usable position (an error text, an address the service could not
// place) only closes the list: it never becomes a route end.
void StartDirectionsView::suggestionsViewPickedSuggestion(QVSuggestionsView* view,
                                                          const std::shared_ptr<QVSuggestionsItem>& item) {
    // The item may be the list's own, which closing the list lets go of.
    const auto picked = std::dynamic_pointer_cast<StartDirectionsItem>(item);
    view->setSuggestionItems({});
    if (!picked || !MapUtils::isValid(picked->coordinate()))
        return;
    // The list the pick came from decides the end; its field then shows the item's suggestion
    // text.
    const bool from = view == m_fromSuggestions;
    (from ? m_chosenFrom : m_chosenTo) = picked;
    (from ? m_fromField : m_toField)->setText(picked->suggestionText());
}

QRectF StartDirectionsView::targetFrameForSuggestionsView(QVSuggestionsView* view) {
    QRectF field;
    if (view == m_fromSuggestions)
        field = m_fromField->frame();
    else if (view == m_toSuggestions)
        field = m_toField->frame();
    // The list reaches from the field's bottom down to the keyboard: on a phone, a 460-tall form
    // under a from field ending at 46 gets 414 minus the keyboard height. Other devices get a
    // fixed height. A list that is neither of the two starts at the origin with no width.
    double height = kOtherDropDownHeight;
    switch (ui::Device::current().idiom()) {
    case ui::Idiom::Phone:
        height = bounds().height() - field.bottom() - kPhoneKeyboardHeight;
        break;
    case ui::Idiom::Pad:
        height = bounds().height() - field.bottom() - kTabletKeyboardHeight;
        break;
    default:
        break;
    }
    return QRectF(field.left(), field.bottom(), field.width(), height);
}

void StartDirectionsView::startTouched() {
    // A field with text but no picked place stops the start; the to field is checked before the
    // from field.
    if (const ui::TextField* field = fieldWithPlaceNotPicked()) {
        const QString place = field->text().trimmed();
        const auto failure = m_lookupFailures.constFind(field);
        // If the last search for this field failed on exactly this text, that error is shown
        // instead of the general not-found message.
        if (failure != m_lookupFailures.cend() && failure->text == place)
            showAlert(failure->description);
        else
            showPlaceNotFoundError(place);
        return;
    }
    // The destination is required; with no pick for the to field the start ends here.
    const std::optional<DirectionsPoint> to = createToPoint();
    if (!to) {
        showEmptyToError();
        return;
    }
    // The starting point may be absent when the from field is empty.
    const std::optional<DirectionsPoint> from = createFromPoint();
    // The own-position check may refuse the route, and nothing more happens then.
    if (!OwnPositionCheck::allowsRouteBetween(from, to))
        return;
    // Nothing happens when no delegate is set any more.
    if (StartDirectionsViewDelegate* screen = m_delegate.get())
        screen->startDirections(*to, from);
}

std::optional<DirectionsPoint>
StartDirectionsView::pointFromItem(const std::shared_ptr<StartDirectionsItem>& item) {
    if (!item)
        return std::nullopt;
    // The item's suggestion text becomes the point's name.
    return DirectionsPoint(item->coordinate(), item->suggestionText());
}

std::optional<DirectionsPoint> StartDirectionsView::createFromPoint() const {
    return pointFromItem(m_chosenFrom);
}

std::optional<DirectionsPoint> StartDirectionsView::createToPoint() const {
    return pointFromItem(m_chosenTo);
}

ui::TextField* StartDirectionsView::fieldWithPlaceNotPicked() const {
    // To comes first, so when both ends are unresolved the destination is reported.
    const std::pair<ui::TextField*, bool> ends[] = {{m_toField, bool(m_chosenTo)},
                                                    {m_fromField, bool(m_chosenFrom)}};
    for (const auto& [field, picked] : ends) {
        // Whitespace-only text counts as empty, so a blank field never blocks the start here.
        if (!picked && !field->text().trimmed().isEmpty())
            return field;
    }
    return nullptr;
}

void StartDirectionsView::showEmptyToError() {
    showAlert(Strings::localized(QStringLiteral("DirectionsToEmpty")));
}

void StartDirectionsView::showPlaceNotFoundError(const QString& text) {
    // The typed text fills the localized not-found message.
    showAlert(
        foundation::Format::fill(Strings::localized(QStringLiteral("DirectionsPlaceNotFound")), {text}));
}

void StartDirectionsView::showAlert(const QString& message) {
    // Alerts have no title and a single OK button.
    AlertView::alertViewWithTitle(QString(), message, QString(), Strings::localized(QStringLiteral("Ok")))
        ->show();
}
