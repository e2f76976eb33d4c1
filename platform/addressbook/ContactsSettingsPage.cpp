/*
 * Builds the contacts settings window by hand at fixed positions and ties its switch to the
 * store's remembered answer. The switch is read from AddressBookStore whenever the page opens and
 * after every flip. A flip writes Authorized or Denied and then reads the store back, so the
 * switch never shows an answer that the store did not keep.
 */
#include "ContactsSettingsPage.h"

#include <QKeyEvent>

#include "platform/foundation/Bundle.h"
#include "platform/foundation/Log.h"
#include "platform/ui/Fonts.h"
#include "platform/ui/Label.h"
#include "platform/ui/Switch.h"

#include "AddressBookStore.h"

namespace addressbook {
namespace {

// All frames below are laid out for this width, so changing it means changing the positions too.
constexpr qreal kPageWidth = 320;
constexpr qreal kMargin = 16;
constexpr qreal kRowHeight = 44;
const QColor kGroupedBackground(239, 239, 244);
const QColor kSectionTitleColor(109, 109, 114);

ui::Label* settingsPageLabel(const QRectF& frame, const QString& text, ui::Fonts::Weight weight, qreal size) {
    auto* label = new ui::Label(frame);
    label->setText(text);
    label->setFont(ui::Fonts::font(weight, size));
    return label;
}

} // namespace

ContactsSettingsPage::ContactsSettingsPage()
    : ui::View(QRectF(0, 0, kPageWidth, 148)) {
    setWindowTitle(kWindowTitle);
    // The page left open does not keep the app running once its own window is closed.
    setAttribute(Qt::WA_QuitOnClose, false);
    setFixedSize(ui::pixelRect(frame()).size());
    setBackgroundColor(kGroupedBackground);
    const QString appName = foundation::Bundle::displayName();
    // Full-width labels are 320 - 2 * 16 = 288 wide.
    addSubview(settingsPageLabel(QRectF(kMargin, 16, kPageWidth - 2 * kMargin, 28), appName,
                                 ui::Fonts::Weight::Semibold, 20));
    ui::Label* section = settingsPageLabel(QRectF(kMargin, 60, kPageWidth - 2 * kMargin, 18),
                                           QStringLiteral("TILLAT «%1» TILGANG TIL").arg(appName),
                                           ui::Fonts::Weight::Regular, 13);
    section->setTextColor(kSectionTitleColor);
    addSubview(section);
    // Sets m_contactsLabel and m_accessSwitch, which showStoredAnswer needs, so it must run before
    // open().
    addContactsRow(84);
}

void ContactsSettingsPage::addContactsRow(qreal top) {
    auto* row = new ui::View(QRectF(0, top, kPageWidth, kRowHeight));
    row->setBackgroundColor(Qt::white);
    addSubview(row);
    // The label stops one margin before the switch: 320 - 3 * 16 - the switch's width.
    m_contactsLabel = settingsPageLabel(
        QRectF(kMargin, 0, kPageWidth - 3 * kMargin - ui::Switch::kSize.width(), kRowHeight), kContactsTitle,
        ui::Fonts::Weight::Regular, 17);
    row->addSubview(m_contactsLabel);
    m_accessSwitch = new ui::Switch;
    // The switch ends one margin from the right edge and is centred in the 44-high row.
    m_accessSwitch->setFrame(QRectF(QPointF(kPageWidth - kMargin - ui::Switch::kSize.width(),
                                            (kRowHeight - ui::Switch::kSize.height()) / 2),
                                    ui::Switch::kSize));
    m_accessSwitch->addTarget(ui::Control::Event::ValueChanged, this, [this] { accessSwitched(); });
    row->addSubview(m_accessSwitch);
}

// Reads the store again on every opening, so an answer changed elsewhere since the page was last
// shown appears here too. Raising and activating bring a page that was already open to the front.
void ContactsSettingsPage::open() {
    showStoredAnswer();
    show();
    raise();
    activateWindow();
}

void ContactsSettingsPage::showStoredAnswer() {
    // An unreadable store gives no value, which is unequal to Authorized, so the switch is off
    // then.
    m_accessSwitch->setOn(AddressBookStore::authorizationStatus() == AuthorizationStatus::Authorized);
}

void ContactsSettingsPage::accessSwitched() {
    foundation::Error error;
    // Only Authorized or Denied is written from here; NotDetermined cannot be set through the
    // switch.
    if (!AddressBookStore::setAuthorizationStatus(
            m_accessSwitch->isOn() ? AuthorizationStatus::Authorized : AuthorizationStatus::Denied, &error))
        QV_LOG_ERROR(
            this,
            QStringLiteral("The contacts access could not be changed: %1").arg(error.localizedDescription()));
    // A store that refused the change keeps its answer, and the switch shows it.
    showStoredAnswer();
}

void ContactsSettingsPage::keyPressEvent(QKeyEvent* event) {
    const QKeyCombination pressed = event->keyCombination();
    // Any other key goes on to the view, so the page's other controls still get their keys.
    if (pressed == QKeyCombination(Qt::Key_Escape) || pressed == QKeyCombination(Qt::CTRL, Qt::Key_W))
        close();
    else
        ui::View::keyPressEvent(event);
}

} // namespace addressbook
