/*
 * Drives the save-contact screen. viewDidLoad builds the segment bar, the table and the save
 * button, then asks for address-book access. Once access is granted, a QVAddressBookHelper loads
 * the writable contacts, scores them against the entry, and lettered sections are built for both
 * lists. The segmented control only chooses which section list the table callbacks read, through
 * shownSections. Tapping a row or the save button merges the entry into a contact held by the
 * helper and presents the editor. The editor's answer, in newPersonViewController, either closes
 * the screen or reverts the helper's address book.
 */
#include "SaveContactController.h"

#include <algorithm>

#include "app/alerts/AddressBookAccessValidator.h"
#include "app/errors/ErrorHandler.h"
#include "app/style/CompatibilityUtils.h"
#include "app/style/DesignElements.h"
#include "client/model/Entry.h"
#include "details/ContactMerger.h"
#include "details/DisplayContactFactory.h"
#include "details/contacts/SourceChooser.h"
#include "lib/QVString.h"
#include "platform/addressbook/AddressBookAlert.h"
#include "platform/foundation/Format.h"
#include "platform/foundation/Strings.h"
#include "platform/ui/Button.h"
#include "platform/ui/SegmentedControl.h"

#include "AddressBookFilteredContact.h"
#include "ContactTableCell.h"

using foundation::Strings;

namespace {

constexpr qreal kSegmentContainerHeight = 44;
constexpr qreal kButtonContainerHeight = 64;
constexpr qreal kControlMargin = 10;

} // namespace

SaveContactController::SaveContactController(std::shared_ptr<Entry> entry)
    : m_entry(std::move(entry))
    , m_delegate(this) {}

void SaveContactController::viewDidLoad() {
    BaseController::viewDidLoad();
    const qreal width = view()->bounds().width();

    m_segmentContainer = new ui::View(QRectF(0, 0, width, kSegmentContainerHeight));
    m_segmentContainer->setAutoresizingMask(ui::FlexibleWidth);
    // A light bar, so that the segment not chosen (tint-coloured on a clear ground) stands out.
    m_segmentContainer->setBackgroundColor(DesignElements::backgroundGreyColor());
    view()->addSubview(m_segmentContainer);
    // The segment titles start empty; updateSegments fills them.
    m_segmentedControl = new ui::SegmentedControl({QString(), QString()});
    // The control is inset by kControlMargin at the sides and half of it at the top and bottom. At
    // width 320 it is 300 by 34, at (10, 5) in the 44-high bar.
    m_segmentedControl->setFrame(QRectF(kControlMargin, kControlMargin / 2, width - 2 * kControlMargin,
                                        kSegmentContainerHeight - kControlMargin));
    m_segmentedControl->setAutoresizingMask(ui::FlexibleWidth);
    m_segmentedControl->addTarget(ui::Control::Event::ValueChanged, this,
                                  [this] { segmentedValueChanged(); });
    CompatibilityUtils::styleSegmentControlAsPlatformVersion(m_segmentedControl);
    m_segmentContainer->addSubview(m_segmentedControl);

    // The table has no frame yet; viewWillAppear sizes it between the two bars.
    m_table = new ui::TableView();
    m_table->setRowHeight(ContactTableCell::kRowHeight);
    m_table->setDataSource(this);
    m_table->setDelegate(this);
    view()->addSubview(m_table);

    // Created at the top; viewWillAppear moves it to the bottom edge.
    m_buttonContainer = new ui::View(QRectF(0, 0, width, kButtonContainerHeight));
    view()->addSubview(m_buttonContainer);
    // Inset 10 on every side, so the button is 44 high in the 64-high bar.
    m_saveBtn = new ui::Button(QRectF(kControlMargin, kControlMargin, width - 2 * kControlMargin,
                                      kButtonContainerHeight - 2 * kControlMargin));
    m_saveBtn->setAutoresizingMask(ui::FlexibleWidth);
    m_saveBtn->setTitle(Strings::localized("NewContact"));
    m_saveBtn->setBackgroundImage(DesignElements::btnGreenBgImage());
    m_saveBtn->setBackgroundImage(DesignElements::btnGreenBgPressedImage(), ui::Control::Highlighted);
    m_saveBtn->addTarget(ui::Control::Event::TouchUpInside, this, [this] { newContactTouched(); });
    m_buttonContainer->addSubview(m_saveBtn);

    // No contacts are loaded yet, so the filtered title shows a count of 0 until access is
    // granted.
    updateSegments();
    // The validator gets the same grant handler that viewDidAppear passes it.
    AddressBookAccessValidator::catchUpWhenAccessIsGiven(this, [this] { addressBookAccessGranted(); });
}

void SaveContactController::viewWillAppear(bool animated) {
    BaseController::viewWillAppear(animated);
    const QRectF bounds = view()->bounds();
    const qreal buttonHeight = m_buttonContainer->frame().height();
    // For example, in a 480-high view the 64-high bar starts at y 416. The table then fills y 44
    // to 416, so it is 372 high.
    m_buttonContainer->setFrame(QRectF(0, bounds.height() - buttonHeight, bounds.width(), buttonHeight));
    const qreal tableTop = m_segmentContainer->frame().bottom();
    m_table->setFrame(QRectF(0, tableTop, bounds.width(), m_buttonContainer->frame().top() - tableTop));
}

void SaveContactController::viewDidAppear(bool animated) {
    BaseController::viewDidAppear(animated);
    // Checked each time the screen appears; refusal pops the screen through dismissController.
    AddressBookAccessValidator::checkAccessForScreen(
        this, [this] { addressBookAccessGranted(); }, [this] { dismissController(); });
}

void SaveContactController::addressBookAccessGranted() {
    // Each grant makes a new helper and replaces the old one. A damaged book is reported, but
    // loading still goes ahead.
    m_addressBookHelper = std::make_unique<QVAddressBookHelper>();
    if (const std::optional<foundation::Error> damage = m_addressBookHelper->damage())
        ErrorHandler::handleAddressBookError(addressbook::AddressBookAlert::Failure::Opening, *damage);
    loadContacts();
    updateSegments();
    // Opens on the resembling list when it has any contact, otherwise on all contacts.
    m_segmentedControl->setSelectedSegmentIndex(m_filteredContacts.isEmpty() ? kAllContactsSegment
                                                                             : kFilteredSegment);
    // Reloaded after the index is set, because every data-source callback reads that index.
    m_table->reloadData();
}

void SaveContactController::loadContacts() {
    m_contacts = m_addressBookHelper->writableContacts();
    // Scored before m_contacts is sorted, so resembling contacts with equal hits keep the helper's
    // order, not alphabetical order.
    m_filteredContacts = resemblingContacts();
    std::stable_sort(m_contacts.begin(), m_contacts.end(),
                     [](const QVAddressBookContact& a, const QVAddressBookContact& b) {
                         return QVString::isBeforeInNorwegianOrder(a.compositeName(), b.compositeName());
                     });
    m_allContactsHeaders = TableViewSection::sectionsFromContacts(m_contacts);
    // sectionsFromContacts groups by letter and orders the sections, so the filtered list is shown
    // grouped by letter too. Its hit order survives only inside each section.
    m_filteredContactsHeaders = TableViewSection::sectionsFromContacts(m_filteredContacts);
}

QList<QVAddressBookContact> SaveContactController::resemblingContacts() const {
    QList<AddressBookFilteredContact> scored;
    for (const QVAddressBookContact& contact : m_contacts) {
        AddressBookFilteredContact candidate(contact);
        // Keeps only contacts with at least one hit. For example, hits of 2, 5, 0 and 5 keep three
        // contacts, ordered 5, 5, 2, with the two 5s in their original order.
        if (candidate.getHitsForEntry(m_entry.get()) > 0)
            scored.append(candidate);
    }
    std::stable_sort(scored.begin(), scored.end(),
                     [](const AddressBookFilteredContact& a, const AddressBookFilteredContact& b) {
                         return a.hits() > b.hits();
                     });
    QList<QVAddressBookContact> contacts;
    for (const AddressBookFilteredContact& candidate : scored)
        contacts.append(candidate.contact());
    return contacts;
}

void SaveContactController::updateSegments() {
    // For example, 3 resembling contacts give the localized filtered title followed by " (3)".
    m_segmentedControl->setTitleForSegmentAtIndex(
        foundation::Format::fill(QStringLiteral("%@ (%d)"),
                                 {Strings::localized("FilteredSegmentTitle"), m_filteredContacts.size()}),
        kFilteredSegment);
    m_segmentedControl->setTitleForSegmentAtIndex(Strings::localized("AllContactsSegmentTitle"),
                                                  kAllContactsSegment);
}

const QList<TableViewSection>& SaveContactController::shownSections() const {
    // Any index other than the filtered segment, including no selection, shows all contacts.
    return m_segmentedControl->selectedSegmentIndex() == kFilteredSegment ? m_filteredContactsHeaders
                                                                          : m_allContactsHeaders;
}

void SaveContactController::dismissController() {
    popViewController();
}

int SaveContactController::numberOfSectionsInTableView(ui::TableView*) {
    return int(shownSections().size());
}

int SaveContactController::tableViewNumberOfRowsInSection(ui::TableView*, int section) {
    // Reads the same list as the section count, so a segment change must be followed by
    // reloadData, as segmentedValueChanged does.
    return int(shownSections().at(section).count());
}

ui::TableViewCell* SaveContactController::tableViewCellForRowAtIndexPath(ui::TableView* tableView,
                                                                         const ui::IndexPath& indexPath) {
    // A reused cell is refilled below, so nothing from its previous row carries over except what
    // populateCellWithContact leaves alone.
    auto* cell =
        qobject_cast<ContactTableCell*>(tableView->dequeueReusableCell(ContactTableCell::kReuseIdentifier));
    if (!cell)
        cell = new ContactTableCell();
    cell->populateCellWithContact(shownSections().at(indexPath.section).itemAtIndex(indexPath.row));
    return cell;
}

QString SaveContactController::tableViewTitleForHeaderInSection(ui::TableView*, int section) {
    return shownSections().at(section).name();
}

QStringList SaveContactController::sectionIndexTitlesForTableView(ui::TableView*) {
    // The filtered list gets no side index. The all-contacts index lists its section letters in
    // their sorted order.
    if (m_segmentedControl->selectedSegmentIndex() == kFilteredSegment)
        return {};
    QStringList titles;
    for (const TableViewSection& section : m_allContactsHeaders)
        titles.append(section.name());
    return titles;
}

qreal SaveContactController::tableViewHeightForRowAtIndexPath(ui::TableView*, const ui::IndexPath&) {
    return ContactTableCell::kRowHeight;
}

void SaveContactController::tableViewDidSelectRowAtIndexPath(ui::TableView*, const ui::IndexPath& indexPath) {
    const QVAddressBookContact contact = shownSections().at(indexPath.section).itemAtIndex(indexPath.row);
    // The merge changes the record in the helper's address book. If the editor is cancelled,
    // newPersonViewController reverts that book's unsaved changes.
    ContactMerger::mergeContact(contact, m_entry.get());
    presentEditor(DisplayContactFactory::modalDisplayContactControllerWithContactId(
        contact.recordId(), m_addressBookHelper->addressBook(), this, Strings::localized("EditContact")));
}

void SaveContactController::newContactTouched() {
    // A tap before access is granted does nothing.
    if (!m_addressBookHelper)
        return; // access to the address book is not confirmed yet
    const QList<QVAddressBookSource> sources = m_addressBookHelper->sources();
    // With two or more sources the user picks one; with zero or one, createContact is used
    // directly.
    if (sources.size() > 1)
        showSourceChooser(sources);
    else
        mergeIntoNewContact(m_addressBookHelper->createContact());
}

void SaveContactController::showSourceChooser(const QList<QVAddressBookSource>& sources) {
    // show refills m_buttonIndexAndSource, keyed by button index text, before the sheet appears.
    SourceChooser::show(sources, m_buttonIndexAndSource, this,
                        [this](ui::ActionSheet* sheet, int buttonIndex) { actionSheet(sheet, buttonIndex); });
}

void SaveContactController::actionSheet(ui::ActionSheet*, int buttonIndex) {
    // Indices are looked up as text, matching how SourceChooser records them. An index with no
    // recorded source does nothing.
    const auto chosen = m_buttonIndexAndSource.constFind(QString::number(buttonIndex));
    if (chosen != m_buttonIndexAndSource.cend())
        mergeIntoNewContact(m_addressBookHelper->createContactInSource(&*chosen));
}

void SaveContactController::mergeIntoNewContact(std::optional<QVAddressBookContact> contact) {
    // An empty optional is still passed on; it gives the editor a null record ref.
    ContactMerger::mergeContact(contact, m_entry.get());
    // Not saved yet, so the editor gets the record itself rather than an id.
    presentEditor(DisplayContactFactory::modalDisplayContactControllerWithContactRef(
        contact ? contact->recordRef() : nullptr, m_addressBookHelper->addressBook(), this,
        Strings::localized("NewContact")));
}

void SaveContactController::presentEditor(ui::ViewController* editor) {
    presentViewController(editor, true);
}

void SaveContactController::newPersonViewController(addressbook::NewPersonViewController*,
                                                    std::shared_ptr<addressbook::Person> person) {
    // The editor is dismissed whatever the answer.
    dismissViewController(true);
    // A non-null person means the contact was saved.
    if (person) {
        if (m_delegate)
            m_delegate->dismissController();
        return;
    }
    const std::shared_ptr<addressbook::AddressBook>& addressBook = m_addressBookHelper->addressBook();
    // Cancelled: the merge is thrown away, but only when the book exists and has unsaved changes.
    if (addressBook && addressBook->hasUnsavedChanges())
        addressBook->revert();
}

void SaveContactController::segmentedValueChanged() {
    // The lists are already built, so only the table is refreshed.
    m_table->reloadData();
}
