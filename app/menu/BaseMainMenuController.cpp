/*
 * Drives the main menu screen: loadView builds a content area with the logo, two icon buttons, the
 * search field, the button grid, a hidden dismisser and the suggestions, all above an ad area at
 * the bottom. viewDidLoad then wires the field and suggestion delegates, fills the grid and
 * creates the ad manager. While the screen shows, location updates run, the field holds focus, a
 * phone number on the pasteboard is offered as a tooltip, and ads are requested no more often than
 * kAdRequestIntervalMs; viewWillDisappear undoes the observers and the location updates. Ad
 * callbacks stand the ad area on the bottom recorded once by configureAdDisplayBottomPosition, and
 * the grid stretches or shrinks to meet it. Field, suggestion and tooltip searches all pass
 * through loggedSearchWithQuery, which marks the pasteboard number handled before calling the
 * device's searchWithQuery.
 */
#include "BaseMainMenuController.h"

#include <algorithm>

#include <QLineEdit>

#include "platform/foundation/Clock.h"
#include "platform/foundation/Format.h"
#include "platform/foundation/NotificationCenter.h"
#include "platform/foundation/Strings.h"
#include "platform/ui/Application.h"
#include "platform/ui/Button.h"
#include "platform/ui/Device.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"

#include "app/AppDelegate.h"
#include "app/ads/AdDisplay.h"
#include "app/ads/AdManager.h"
#include "app/ads/AdType.h"
#include "app/alerts/AlertView.h"
#include "app/alerts/DialogFactory.h"
#include "app/measurement/Tns.h"
#include "app/menu/DismisserView.h"
#include "details/actions/ClientEventUtils.h"
#include "app/menu/MainMenuGridCell.h"
#include "app/menu/MainMenuGridView.h"
#include "app/style/DesignElements.h"
#include "app/views/Tooltip.h"
#include "client/config/Constants.h"
#include "client/history/SearchHistoryFacade.h"
#include "client/location/LocationManager.h"
#include "client/logging/SharedClientLogger.h"
#include "client/phone/Phonenumber.h"
#include "lib/QVString.h"
#include "lib/QVSuggestionsView.h"

using foundation::Strings;

namespace {

// The interface file's layout.
constexpr double kSideMargin = 10;
constexpr double kFieldTop = 56;
constexpr double kIconButtonSize = 40;
constexpr double kGridGap = 20;
constexpr double kAdHeight = 50;
constexpr double kLogoLeft = 16;
constexpr double kLogoTop = 14;
constexpr double kFieldCornerRadius = 3;

// Logs an event of this type with an empty second argument; the type is read as Latin-1 bytes.
void logEvent(const char* type) {
    SharedClientLogger::logWithType(QString::fromLatin1(type), QStringLiteral(""));
}

// The flexible left margin keeps the button at its distance from the right edge when the content
// widens.
ui::Button* iconButton(const char* imageName, const QRectF& frame) {
    auto* button = new ui::Button(frame);
    button->setImage(ui::Image::named(QString::fromLatin1(imageName)));
    button->setAutoresizingMask(ui::FlexibleLeftMargin);
    return button;
}

} // namespace

BaseMainMenuController::BaseMainMenuController() = default;

// Observers are also removed in viewWillDisappear; removing them here covers a controller
// destroyed while still shown, so the center keeps no callback into this object.
BaseMainMenuController::~BaseMainMenuController() {
    foundation::NotificationCenter::defaultCenter().removeObserver(this);
}

// The interface file: the content (logo, the two icons, the field, the grid, the dismisser over
// the grid and the suggestions under the field) above the ad area at the bottom.
void BaseMainMenuController::loadView() {
    // The base builds the root first, and its bounds size everything below. The content leaves
    // kAdHeight free at the bottom: a 480-high root gives content 430 high and the ad area at y
    // 430.
    BaseController::loadView();
    ui::View* root = view();
    const double width = root->bounds().width();
    const double height = root->bounds().height();
    auto* content = new ui::View(QRectF(0, 0, width, height - kAdHeight));
    content->setAutoresizingMask(ui::FlexibleWidth | ui::FlexibleHeight);
    root->addSubview(content);

    auto* logo = new ui::ImageView(DesignElements::titleLogoImage());
    logo->sizeToFit();
    logo->setFrame(QRectF(QPointF(kLogoLeft, kLogoTop), logo->frame().size()));
    content->addSubview(logo);
    // Settings sits against the right margin and history one button width to its left: with width
    // 320 they start at x 270 and 230.
    m_settingsIcon = iconButton("icon_settings.png", QRectF(width - kSideMargin - kIconButtonSize, 8,
                                                            kIconButtonSize, kIconButtonSize));
    m_searchHistoryIcon = iconButton("icon_history.png", QRectF(width - kSideMargin - 2 * kIconButtonSize, 8,
                                                                kIconButtonSize, kIconButtonSize));
    m_settingsIcon->addTarget(ui::Control::Event::TouchUpInside, this, [this] { settingsIconPressed(); });
    m_searchHistoryIcon->addTarget(ui::Control::Event::TouchUpInside, this,
                                   [this] { searchHistoryIconPressed(); });
    content->addSubview(m_searchHistoryIcon);
    content->addSubview(m_settingsIcon);

    // The grid starts below the field row plus a gap, 56 + 40 + 20 = 116. It is inset by twice the
    // side margin on each side and fills the content's remaining height.
    const double gridTop = kFieldTop + kIconButtonSize + kGridGap;
    m_gridView = new MainMenuGridView(
        QRectF(2 * kSideMargin, gridTop, width - 4 * kSideMargin, content->bounds().height() - gridTop));
    m_gridView->setAutoresizingMask(ui::FlexibleWidth | ui::FlexibleHeight);
    content->addSubview(m_gridView);

    // Added after the grid so it covers the grid when shown, and before the field and suggestions
    // so those stay above it and keep taking touches.
    m_dismisserView = new DismisserView(content->bounds());
    m_dismisserView->setAutoresizingMask(ui::FlexibleWidth | ui::FlexibleHeight);
    m_dismisserView->setHidden(true);
    content->addSubview(m_dismisserView);

    m_inputField =
        new ui::TextField(QRectF(kSideMargin, kFieldTop, width - 2 * kSideMargin, kIconButtonSize));
    m_inputField->setBackgroundColor(Qt::white);
    m_inputField->setCornerRadius(kFieldCornerRadius);
    m_inputField->setClearButtonMode(ui::TextField::ClearButtonMode::WhileEditing);
    m_inputField->setAutoresizingMask(ui::FlexibleWidth);
    content->addSubview(m_inputField);
    m_suggestionsView = new QVSuggestionsView;
    content->addSubview(m_suggestionsView);

    // The ad area is a sibling of the content on the root, kept at the bottom by its flexible top
    // margin.
    m_adDisplay = new AdDisplay(QRectF(0, height - kAdHeight, width, kAdHeight));
    m_adDisplay->setAutoresizingMask(ui::FlexibleWidth | ui::FlexibleTopMargin);
    root->addSubview(m_adDisplay);
}

void BaseMainMenuController::viewDidLoad() {
    BaseController::viewDidLoad();
    // configureOutlets needs the views made in loadView. The ad manager is created only after that
    // and is given this controller.
    configureOutlets();
    m_adDisplay->setSlideInFromBottom(true);
    m_adManager = std::make_unique<AdManager>(this);
    Tns::sharedInstance().sendMainMenu();
    // The field keeps the x, y and width set in loadView and takes its height from the device's
    // searchFieldHeight.
    const QRectF field = m_inputField->frame();
    m_inputField->setFrame(QRectF(field.topLeft(), QSizeF(field.width(), searchFieldHeight())));
}

void BaseMainMenuController::configureOutlets() {
    m_inputField->setPlaceholder(Strings::localized("SearchInputPlaceholderText"));
    m_inputField->setDelegate(this);
    m_suggestionsView->setDelegate(this);
    setupMainMenuGridCells();
}

void BaseMainMenuController::setupMainMenuGridCells() {
    // A null point (0, 0) leaves the grid's own paddings. Any other point sets both, truncated to
    // whole numbers: (12.7, 8) gives 12 and 8.
    const QPointF padding = gridPadding();
    if (!padding.isNull()) {
        m_gridView->setHorizontalPadding(qint64(padding.x()));
        m_gridView->setVerticalPadding(qint64(padding.y()));
    }
    // The four cells shown on every device, in grid order. Each logs its own event except Nearby,
    // which is logged in showCategorySearch and only when a location exists.
    QList<MainMenuGridCell*> cells{
        MainMenuGridCell::cellWithIconImage(QStringLiteral("icon_places_w.png"),
                                            Strings::localized("MainMenuButtonShowMap"),
                                            [this] {
                                                logEvent("main-showmap");
                                                pushMapController();
                                            }),
        MainMenuGridCell::cellWithIconImage(QStringLiteral("icon_directions_white.png"),
                                            Strings::localized("DirectionsFromHereTitle"),
                                            [this] {
                                                logEvent("main-directions");
                                                pushDirectionsController();
                                            }),
        MainMenuGridCell::cellWithIconImage(QStringLiteral("icon_proximity.png"),
                                            Strings::localized("MainMenuButtonNearBy"),
                                            [this] { showCategorySearch(); }),
        MainMenuGridCell::cellWithIconImage(QStringLiteral("icon_homes.png"),
                                            Strings::localized("MainMenuButtonOpenHomesUrl"),
                                            [] {
                                                logEvent("main-boligpriser");
                                                AppDelegate::openUrl(Constants::homesUrl());
                                            }),
    };
    // Tablets get a fifth cell for updating contacts.
    if (ui::Device::current().idiom() == ui::Idiom::Pad) {
        cells.append(MainMenuGridCell::cellWithIconImage(
            QStringLiteral("icon_sync.png"), Strings::localized("MainMenuButtonUpdateContacts"), [this] {
                logEvent("main-update");
                pushUpdateContactsController();
            }));
    }
    m_gridView->setMainMenuGridCells(cells);
}

void BaseMainMenuController::viewWillAppear(bool animated) {
    BaseController::viewWillAppear(animated);
    // Observers are added on each appearance and removed in viewWillDisappear, so they act only
    // while the menu shows.
    observeApplication();
    requestNewAd();
}

void BaseMainMenuController::observeApplication() {
    auto& center = foundation::NotificationCenter::defaultCenter();
    // Two observers on the same notification: becoming active both re-checks the pasteboard and
    // asks for an ad, and the ad request is still limited by requestNewAd's interval.
    center.addObserver(this, ui::kApplicationDidBecomeActiveNotification,
                       [this](const QVariantMap&) { checkPasteBoard(); });
    center.addObserver(this, ui::kApplicationDidBecomeActiveNotification,
                       [this](const QVariantMap&) { requestNewAd(); });
}

// Typing goes into the search field whenever the menu shows, replacing the text it kept; the field
// begins editing only then, so a click on the grid still reaches the grid.
void BaseMainMenuController::viewDidAppear(bool animated) {
    BaseController::viewDidAppear(animated);
    m_inputField->setFocus();
    m_inputField->lineEdit()->selectAll();
    // Location updates run only while the menu shows; viewWillDisappear stops them.
    LocationManager::sharedLocationManager()->start();
    checkPasteBoard();
    // Tries to record the ad area's bottom; viewDidLayoutSubviews repeats the attempt until the
    // frame has a positive bottom.
    configureAdDisplayBottomPosition();
}

void BaseMainMenuController::viewDidLayoutSubviews() {
    BaseController::viewDidLayoutSubviews();
    configureAdDisplayBottomPosition();
}

void BaseMainMenuController::viewWillDisappear(bool animated) {
    BaseController::viewWillDisappear(animated);
    foundation::NotificationCenter::defaultCenter().removeObserver(this);
    LocationManager::sharedLocationManager()->stop();
}

void BaseMainMenuController::configureAdDisplayBottomPosition() {
    // Only the first positive bottom is kept, and later layouts leave it alone. A bottom of 0 (not
    // yet laid out) is not kept, so the next call tries again. resizeAdDisplay stands every ad on
    // this value.
    if (m_initialAdDisplayBottomAssigned)
        return;
    m_initialAdDisplayBottom = m_adDisplay->frame().bottom();
    m_initialAdDisplayBottomAssigned = m_initialAdDisplayBottom > 0;
}

void BaseMainMenuController::pushSearchHistoryController() {
    Tns::sharedInstance().sendSearchHistoryController();
}

void BaseMainMenuController::pushDirectionsController() {
    Tns::sharedInstance().sendDirectionsController();
}

void BaseMainMenuController::pushMoreChoicesController() {
    Tns::sharedInstance().sendMoreChoicesController();
}

void BaseMainMenuController::pushUpdateContactsController() {
    Tns::sharedInstance().sendUpdateContactsController();
}

// Without a position the user hears why; the map of the surroundings opens all the same.
void BaseMainMenuController::pushMapController() {
    if (!LocationManager::sharedLocationManager()->hasValidLocation()) {
        // An authorized app without a fix gets the "missing" dialog; refused permission gets the
        // "denied" one.
        if (LocationManager::isAuthorized())
            DialogFactory::showLocationMissing();
        else
            DialogFactory::showLocationDenied();
    }
    ClientEventUtils::pushMapControllerWithEntry(std::nullopt, QString());
}

void BaseMainMenuController::showCategorySearch() {
    // Unlike the map, nearby search goes on only with a valid location; otherwise a dialog shows
    // and nothing opens. The field's current text, possibly empty, becomes the query.
    if (LocationManager::sharedLocationManager()->hasValidLocation()) {
        logEvent("main-nearby");
        pushCategorySearchControllerWithQuery(m_inputField->text());
    } else if (LocationManager::isAuthorized()) {
        DialogFactory::showLocationMissingTryLater();
    } else {
        DialogFactory::showLocationDenied();
    }
}

void BaseMainMenuController::showSearchHistory() {
    // History opens only when it has recent items. Otherwise an untitled alert with a single OK
    // button says it is empty.
    if (!SearchHistoryFacade::sharedHistory().mostRecentItems().isEmpty()) {
        logEvent("main-history");
        pushSearchHistoryController();
        return;
    }
    AlertView::alertViewWithTitle(QString(), Strings::localized("SearchHistoryEmpty"), QString(),
                                  Strings::localized("Ok"))
        ->show();
}

void BaseMainMenuController::settingsIconPressed() {
    pushMoreChoicesController();
}

void BaseMainMenuController::searchHistoryIconPressed() {
    showSearchHistory();
}

void BaseMainMenuController::loggedSearchWithQuery(const QString& query) {
    // Every search path ends here. The search log context is reset, and the tooltip is removed
    // with its number marked handled, so that number is not offered again after the search.
    logEvent("main-search");
    SharedClientLogger::resetContext(QStringLiteral("ctx-search"));
    removePasteBoardTooltip();
    searchWithQuery(query);
}

void BaseMainMenuController::updateSuggestions(const QString& text) {
    // An empty text clears the suggestions instead of asking the history for matches.
    m_suggestionsView->setSuggestionItems(
        text.isEmpty() ? QVSuggestionsView::Items()
                       : SearchHistoryFacade::sharedHistory().suggestionsForQuery(text));
}

QString BaseMainMenuController::pasteboardNumberText() {
    const QString text = ui::Application::shared().pasteboardString();
    // Only text that passes the phone number check is returned whole; anything else becomes an
    // empty string.
    return Phonenumber::isValidNumber(text) ? text : QString();
}

void BaseMainMenuController::checkPasteBoard() {
    // Does nothing while another screen is on top, for example when the app becomes active with a
    // pushed screen showing.
    if (!isTopmostController())
        return;
    const QString text = pasteboardNumberText();
    // Any earlier tooltip goes first, so at most one shows, and a number removed from the
    // pasteboard takes its tooltip with it.
    hidePasteBoardTooltip();
    // A number already searched or typed over is not offered again until the pasteboard holds a
    // different number.
    if (text.isEmpty() || text == m_handledPasteboardText)
        return;
    const std::optional<Phonenumber> number = Phonenumber::number(text);
    // Parsing can still yield nothing; then no tooltip shows.
    if (!number)
        return;
    const QString title = foundation::Format::fill(Strings::localized("MainMenuSearchToolTipFormat"),
                                                   {number->displayFormatWithOptionalIntPrefix()});
    // The field's frame in the root view's coordinates. This lets the tooltip's anchor, 8 points
    // in from the field's left and 2 above its bottom, line up with the field whatever view holds
    // it.
    const QRectF field = m_inputField->superview()->convertRect(m_inputField->frame(), view());
    const QString fullNumber = number->fullNumber();
    m_tooltip = Tooltip::addTooltipToView(view(), QPointF(field.left() + 8, field.bottom() - 2), title,
                                          [this, fullNumber] {
                                              m_inputField->setText(fullNumber);
                                              loggedSearchWithQuery(fullNumber);
                                          });
    m_inputField->becomeFirstResponder();
}

void BaseMainMenuController::hidePasteBoardTooltip() {
    // The QPointer is null for a tooltip that is already gone, so only a live one is dismissed;
    // the pointer is cleared either way.
    if (m_tooltip)
        m_tooltip->dismiss();
    m_tooltip = nullptr;
}

// The number stays on the pasteboard (it is the user's); it is only not offered again.
void BaseMainMenuController::removePasteBoardTooltip() {
    hidePasteBoardTooltip();
    const QString text = pasteboardNumberText();
    if (!text.isEmpty())
        m_handledPasteboardText = text;
}

void BaseMainMenuController::requestNewAd() {
    const qint64 now = foundation::Clock::current().nowMs();
    // The first call always counts as due; after that a request is due only when more than
    // kAdRequestIntervalMs has passed. With a request at 0 ms, a call at 4000 is skipped and a
    // call at 5001 sends and stores 5001. Skipped calls leave the stored time unchanged.
    const bool due = !m_lastAdRequestMs || now - *m_lastAdRequestMs > kAdRequestIntervalMs;
    if (!due || !isTopmostController())
        return;
    m_adManager->requestAdViewForType(kAdTypeMainMenu);
    m_lastAdRequestMs = now;
}

QRectF BaseMainMenuController::gridFrameInView() const {
    // Converts the grid's frame into the ad area's parent, so it can be compared with the ad
    // area's frame.
    return m_gridView->superview()->convertRect(m_gridView->frame(), m_adDisplay->superview());
}

// The whole ad shows, standing on the area's bottom; the grid gives way to it.
void BaseMainMenuController::resizeAdDisplay(ui::View* adView) {
    // The ad area takes the ad view's x, width and height, but its bottom stays at the recorded
    // initial bottom. A bottom of 480 and a 60-high ad give y 420, so a taller ad grows upward.
    const QRectF ad = adView->frame();
    m_adDisplay->setFrame(QRectF(ad.x(), m_initialAdDisplayBottom - ad.height(), ad.width(), ad.height()));
}

// The grid ends where the ad begins; it scrolls to what lies below.
void BaseMainMenuController::updateButtonGridHeight() {
    setGridBottom(m_adDisplay->frame().top());
}

void BaseMainMenuController::setGridBottom(double bottom) {
    // The height runs from the grid's top to the given y, both in root coordinates: top 116 and
    // bottom 420 give 304, and a bottom above the top gives 0. The origin stays in the grid's own
    // parent's coordinates.
    const QRectF grid = gridFrameInView();
    const double height = std::max(0.0, bottom - grid.top());
    m_gridView->setFrame(QRectF(m_gridView->frame().topLeft(), QSizeF(grid.width(), height)));
}

void BaseMainMenuController::adManager(AdManager* /*manager*/, ui::View* adView) {
    // Order matters: the ad area is resized first so that updateButtonGridHeight reads its new
    // top, and only then is the ad shown.
    resizeAdDisplay(adView);
    updateButtonGridHeight();
    m_adDisplay->displayAdView(adView);
}

// Without an ad the grid reaches down to the ad area's bottom.
void BaseMainMenuController::failedToRetrieveAdForManager(AdManager* /*manager*/) {
    // Uses the ad area's bottom rather than its top, so the grid extends over the whole ad area.
    setGridBottom(m_adDisplay->frame().bottom());
    m_adDisplay->clearAdView();
}

bool BaseMainMenuController::textFieldShouldBeginEditing(ui::TextField* /*field*/) {
    // While editing, the dismisser covers the grid so a tap outside the field ends editing.
    // Suggestions start empty until the text changes.
    m_dismisserView->setHidden(false);
    updateSuggestions(QString());
    return true;
}

void BaseMainMenuController::textFieldDidEndEditing(ui::TextField* /*field*/) {
    // Hides the dismisser and clears the suggestions so neither outlasts the editing.
    m_dismisserView->setHidden(true);
    updateSuggestions(QString());
}

bool BaseMainMenuController::textFieldShouldChangeCharactersInRange(ui::TextField* field, int location,
                                                                    int length, const QString& replacement) {
    // Any edit dismisses the pasteboard tooltip and marks its number handled.
    removePasteBoardTooltip();
    // Suggestions follow the text as it will be after the change: "osl" with location 3, length 0
    // and replacement "o" asks for "oslo".
    updateSuggestions(field->text().replace(location, length, replacement));
    return true;
}

bool BaseMainMenuController::textFieldShouldReturn(ui::TextField* field) {
    // Leading and trailing whitespace is dropped. A blank query returns false, keeps the keyboard
    // up and searches nothing.
    const QString query = QVString::trimWhitespaces(field->text());
    if (QVString::isNilOrEmpty(query))
        return false;
    field->resignFirstResponder();
    loggedSearchWithQuery(query);
    return true;
}

void BaseMainMenuController::suggestionsViewPickedSuggestion(QVSuggestionsView* /*view*/,
                                                             const std::shared_ptr<QVSuggestionsItem>& item) {
    loggedSearchWithQuery(item->suggestionText());
}

// Below the field down to the keyboard; never a negative height. A device that tells no idiom
// counts as a phone.
QRectF BaseMainMenuController::targetFrameForSuggestionsView(QVSuggestionsView* /*view*/) {
    // A 568-high view with the field's bottom at 96 leaves 472, and less 216 gives 256. A field
    // bottom at 300 in a 480-high view comes out negative and gives 0. The result's x, y and width
    // are taken from the field's own frame.
    const QRectF field = m_inputField->frame();
    const double fieldBottomInView = m_inputField->superview()->convertRect(field, view()).bottom();
    const double free = view()->bounds().height() - fieldBottomInView;
    const bool pad = ui::Device::current().idiom() == ui::Idiom::Pad;
    const double height = free - (pad ? kPadKeyboardHeight : kPhoneKeyboardHeight);
    return QRectF(field.left(), field.bottom(), field.width(), std::max(0.0, height));
}

void BaseMainMenuController::viewControllerPopped(QVBaseViewController* popped) {
    // The search button's code clears the field for a new search, and the change-search code keeps
    // the text for editing; both give the field the keyboard. Other codes leave the field alone.
    if (popped->responseCode() == kSearchButtonResponseCode) {
        m_inputField->setText(QString());
        m_inputField->becomeFirstResponder();
    } else if (popped->responseCode() == kChangeSearchResponseCode) {
        m_inputField->becomeFirstResponder();
    }
}
