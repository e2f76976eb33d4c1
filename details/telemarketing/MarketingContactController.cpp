/*
 * Drives the telemarketing-contact screen. It waits for address-book access before showing the
 * button, and on a tap fetches the numbers behind a cancellable progress alert. Then it finds the
 * marked contact or creates one, asking for a source when needed, and hands the numbers to a
 * MarketingContactHelper. The helper's callbacks write into the alert, show the result and close
 * the screen. The alert, request, address-book handle and helper are kept as members so these
 * later callbacks can reach them.
 */
#include "MarketingContactController.h"

#include "app/alerts/AddressBookAccessValidator.h"
#include "app/errors/ErrorHandler.h"
#include "app/style/DesignElements.h"
#include "app/style/FontFactory.h"
#include "client/wire/TTelemarketingResponse.h"
#include "details/contacts/SourceChooser.h"
#include "platform/addressbook/AddressBookAlert.h"
#include "platform/foundation/Format.h"
#include "platform/foundation/Strings.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"

using foundation::Strings;

namespace {

const QString kTelemarketingUrl = QStringLiteral("kvserver/api/v1/telemarketing/latest");

constexpr qreal kContentMargin = 20;
constexpr qreal kAddButtonHeight = 44;

// The localized note is what marks the contact; the controller and the helper find it by this same
// text, so both must be given this value.
QString contactNoteIdentifier() {
    return Strings::localized("MarketingContactNote");
}

// A block that runs only while the screen is still there: dialogs outlive the screen that showed them.
template <typename Block> auto whileScreenExists(QObject* screen, Block block) {
    // The arguments are forwarded unchanged, so the guarded block fits whatever signature the
    // dialog calls back with.
    return [guard = QPointer<QObject>(screen), block = std::move(block)](auto... arguments) {
        if (guard)
            block(arguments...);
    };
}

} // namespace

MarketingContactController::MarketingContactController() = default;

void MarketingContactController::viewDidLoad() {
    BaseController::viewDidLoad();
    view()->setBackgroundColor(DesignElements::backgroundGreyColor());

    m_label = new ui::Label();
    m_label->setFont(FontFactory::font_OpenSansRegularWithSize(14));
    m_label->setText(Strings::localized("MarketingContactControllerInfoLabel"));
    m_label->setTextColor(DesignElements::textBlackColor());
    m_label->setNumberOfLines(0);
    view()->addSubview(m_label);

    m_addButton = new ui::Button();
    m_addButton->addTarget(ui::Control::Event::TouchUpInside, this, [this] { addButtonTouched(); });
    m_addButton->setTitle(Strings::localized("MarketingContactControllerAddButtonTitle"));
    m_addButton->setBackgroundImage(DesignElements::btnGreenBgImage());
    m_addButton->setBackgroundImage(DesignElements::btnGreenBgPressedImage(), ui::Control::Highlighted);
    // Hidden until access is given, because the response handling needs the address-book handle
    // that only addressBookAccessGranted creates.
    m_addButton->setHidden(true);
    view()->addSubview(m_addButton);
    // Covers access given later, while the screen is up; viewDidAppear checks again at each
    // showing.
    AddressBookAccessValidator::catchUpWhenAccessIsGiven(this, [this] { addressBookAccessGranted(); });
}

// The text as tall as it needs at the width the screen has now (a tablet's pane is narrower than
// the screen the view was made for), the button below it.
void MarketingContactController::viewDidLayoutSubviews() {
    BaseController::viewDidLayoutSubviews();
    const qreal width = view()->bounds().width() - 2 * kContentMargin;
    // QWIDGETSIZE_MAX leaves the height open, so the label, with no line limit, reports its full
    // wrapped height at this width.
    const qreal labelHeight = m_label->sizeThatFits(QSizeF(width, QWIDGETSIZE_MAX)).height();
    m_label->setFrame(QRectF(kContentMargin, kContentMargin, width, labelHeight));
    // Example: a 320-wide view gives both a width of 280; a 60-high label puts the button at y
    // 100, one margin below the text.
    m_addButton->setFrame(QRectF(kContentMargin, 2 * kContentMargin + labelHeight, width, kAddButtonHeight));
}

void MarketingContactController::viewDidAppear(bool animated) {
    BaseController::viewDidAppear(animated);
    // A refusal pops the screen, since nothing here works without the address book.
    AddressBookAccessValidator::checkAccessForScreen(
        this, [this] { addressBookAccessGranted(); }, [this] { popController(); });
}

void MarketingContactController::addressBookAccessGranted() {
    // A fresh handle on each grant; an opening error is shown, but the steps below still run and
    // the button still appears.
    m_addressBookHelper = std::make_unique<QVAddressBookHelper>();
    if (const std::optional<foundation::Error> damage = m_addressBookHelper->damage())
        ErrorHandler::handleAddressBookError(addressbook::AddressBookAlert::Failure::Opening, *damage);
    // An existing marked contact turns the button into an update.
    if (m_addressBookHelper->contactWithNote(contactNoteIdentifier()))
        m_addButton->setTitle(Strings::localized("MarketingContactControllerAddButtonUpdateTitle"));
    m_addButton->setHidden(false);
}

void MarketingContactController::addButtonTouched() {
    // Replacing the running request cancels it.
    m_request = std::make_unique<AsyncDataRequest>(kTelemarketingUrl, nullptr, this,
                                                   ResponseClass::of<TTelemarketingResponse>());
    // The alert is kept so helper status texts can be written into it and dismissAlertView can
    // close it; its Cancel only drops the request.
    m_alertView = AlertView::alertViewSpinnerWithTitle(
        QString(), Strings::localized("MarketingContactControllerFetchingContact"),
        Strings::localized("Cancel"), QString(), whileScreenExists(this, [this] { m_request.reset(); }));
    m_request->execute();
    m_alertView->show();
}

void MarketingContactController::asyncDataRequest(AsyncDataRequest*, const foundation::Error& error) {
    // The alert goes first, then the request, and the error is shown over the button.
    dismissAlertView();
    m_request.reset();
    ErrorHandler::handleError(error);
}

void MarketingContactController::asyncDataRequest(AsyncDataRequest*,
                                                  const std::shared_ptr<const TBaseResponse>& response) {
    m_request.reset();
    // A response of another type, or one with no numbers, gives an empty list rather than an
    // error.
    const auto telemarketing = std::dynamic_pointer_cast<const TTelemarketingResponse>(response);
    m_marketingContactNumbers =
        telemarketing ? telemarketing->numbers.value_or(QStringList()) : QStringList();
    // Looked up again, since a marked contact may have appeared since the button was set up.
    if (m_addressBookHelper->contactWithNote(contactNoteIdentifier()))
        updateContact();
    else
        createContact();
}

void MarketingContactController::createContact() {
    const QList<QVAddressBookSource> sources = m_addressBookHelper->sources();
    const std::optional<QVAddressBookSource> localSource = m_addressBookHelper->localSource();
    // A local source wins; with none, exactly one source means the helper's plain createContact;
    // otherwise the user chooses. The progress alert stays up meanwhile.
    if (!localSource && sources.size() != 1) {
        showSourceChooser(sources);
        return;
    }
    finishCreatingContact(localSource ? m_addressBookHelper->createContactInSource(&*localSource)
                                      : m_addressBookHelper->createContact());
}

void MarketingContactController::showSourceChooser(const QList<QVAddressBookSource>& sources) {
    // actionSheet reads the answer back from m_addressBookSources by the button index as text, so
    // each source must be recorded under that key.
    SourceChooser::show(sources, m_addressBookSources, this,
                        [this](ui::ActionSheet* sheet, int buttonIndex) { actionSheet(sheet, buttonIndex); });
}

void MarketingContactController::actionSheet(ui::ActionSheet*, int buttonIndex) {
    // Example: button 2 finds the entry under "2"; a button with no entry, such as a cancel,
    // closes the progress alert and stops.
    const auto chosen = m_addressBookSources.constFind(QString::number(buttonIndex));
    if (chosen == m_addressBookSources.cend()) {
        dismissAlertView();
        return;
    }
    finishCreatingContact(m_addressBookHelper->createContactInSource(&*chosen));
}

void MarketingContactController::finishCreatingContact(std::optional<QVAddressBookContact> contact) {
    // Without a contact the update finds none and ends silently; the progress alert stays for Cancel.
    if (contact) {
        contact->setOrganization(Strings::localized("MarketingContactName"));
        contact->setNote(contactNoteIdentifier());
        // A failed save reverts the unsaved changes before the error shows.
        if (const std::optional<foundation::Error> error = m_addressBookHelper->saveChanges()) {
            m_addressBookHelper->addressBook()->revert();
            showSaveError(*error);
            return;
        }
    }
    updateContact();
}

void MarketingContactController::updateContact() {
    // A new helper for each update, with this screen as its weak delegate; a helper still running
    // keeps itself alive through its own shared pointer.
    m_helper = MarketingContactHelper::helperWithDelegate(this, contactNoteIdentifier());
    m_helper->updateMarketingContactWithNumbers(m_marketingContactNumbers);
}

void MarketingContactController::marketingContactHelperStatusUpdated(const QString& status) {
    // Statuses that arrive after the alert has gone are dropped.
    if (m_alertView)
        m_alertView->setMessage(status);
}

void MarketingContactController::marketingContactHelperContactAdded(qint64 numberCount) {
    dismissAlertView();
    showContactAddedAlert(numberCount);
}

void MarketingContactController::marketingContactHelperContactNotSaved(const foundation::Error& error) {
    showSaveError(error);
}

void MarketingContactController::showSaveError(const foundation::Error& error) {
    dismissAlertView();
    ErrorHandler::handleAddressBookError(addressbook::AddressBookAlert::Failure::Saving, error);
}

void MarketingContactController::showContactAddedAlert(qint64 numberCount) {
    const QString message =
        foundation::Format::fill(Strings::localized("MarketingContactControllerContactAdded"), {numberCount});
    AlertView::alertViewWithTitle(QString(), message, Strings::localized("Close"), QString(),
                                  whileScreenExists(this, [this] { popController(); }))
        ->show();
}

void MarketingContactController::dismissAlertView() {
    // The QPointer reads null once the alert has been destroyed, so dismiss never reaches it then;
    // clearing it makes later status texts go nowhere.
    if (m_alertView)
        m_alertView->dismiss();
    m_alertView = nullptr;
}
