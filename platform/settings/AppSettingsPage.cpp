/*
 * Builds the settings window by hand at fixed coordinates: a title with the app's name, a section
 * heading, and two white rows, each with a label and a switch. open refreshes both switches from
 * the kept answers before showing and raising the window. Flipping the position switch writes the
 * new state straight through. Flipping the contacts switch writes to the address book store; on
 * success it posts the change notification, and on failure it flips back, logs the error and shows
 * an alert. Escape and Ctrl+W close the window.
 */
#include "AppSettingsPage.h"

#include <QKeyEvent>

#include "platform/addressbook/AddressBookAlert.h"
#include "platform/addressbook/AddressBookStore.h"
#include "platform/foundation/Bundle.h"
#include "platform/foundation/Log.h"
#include "platform/foundation/NotificationCenter.h"
#include "platform/location/Authorization.h"
#include "platform/ui/Fonts.h"
#include "platform/ui/Label.h"
#include "platform/ui/Switch.h"

namespace settings {
namespace {

using addressbook::AddressBookStore;
using addressbook::AuthorizationStatus;

constexpr qreal kPageWidth = 320;
constexpr qreal kMargin = 16;
constexpr qreal kRowHeight = 44;
constexpr qreal kFirstRowTop = 84;
// A hairline between rows, as grouped rows have.
constexpr qreal kRowGap = 1;
const QColor kGroupedBackground(239, 239, 244);
const QColor kSectionTitleColor(109, 109, 114);

ui::Label* settingsPageLabel(const QRectF& frame, const QString& text, ui::Fonts::Weight weight, qreal size) {
    auto* label = new ui::Label(frame);
    label->setText(text);
    label->setFont(ui::Fonts::font(weight, size));
    return label;
}

} // namespace

AppSettingsPage::AppSettingsPage()
    : ui::View(QRectF(0, 0, kPageWidth, kFirstRowTop + 2 * kRowHeight + kRowGap + 20)) {
    setWindowTitle(kWindowTitle);
    // The page left open does not keep the app running once its own window is closed.
    setAttribute(Qt::WA_QuitOnClose, false);
    // The window is fixed to the page's frame converted to pixels, so it cannot be resized.
    setFixedSize(ui::pixelRect(frame()).size());
    setBackgroundColor(kGroupedBackground);
    const QString appName = foundation::Bundle::displayName();
    addSubview(settingsPageLabel(QRectF(kMargin, 16, kPageWidth - 2 * kMargin, 28), appName,
                                 ui::Fonts::Weight::Semibold, 20));
    ui::Label* section = settingsPageLabel(QRectF(kMargin, 60, kPageWidth - 2 * kMargin, 18),
                                           QStringLiteral("TILLAT «%1» TILGANG TIL").arg(appName),
                                           ui::Fonts::Weight::Regular, 13);
    section->setTextColor(kSectionTitleColor);
    addSubview(section);
    m_positionSwitch =
        addSwitchRow(kFirstRowTop, kPositionTitle, m_positionLabel, &AppSettingsPage::positionSwitched);
    // The second row starts at 84 + 44 + 1 = 129, leaving a one-point gap where the grey
    // background shows as a hairline.
    m_contactsSwitch = addSwitchRow(kFirstRowTop + kRowHeight + kRowGap, kContactsTitle, m_contactsLabel,
                                    &AppSettingsPage::contactsSwitched);
}

ui::Switch* AppSettingsPage::addSwitchRow(qreal top, const QString& title, ui::Label*& label,
                                          void (AppSettingsPage::*switched)()) {
    auto* row = new ui::View(QRectF(0, top, kPageWidth, kRowHeight));
    row->setBackgroundColor(Qt::white);
    addSubview(row);
    // The label takes the row width less three margins and the switch width, which leaves one
    // margin on the left, one between label and switch, and one on the right.
    label = settingsPageLabel(
        QRectF(kMargin, 0, kPageWidth - 3 * kMargin - ui::Switch::kSize.width(), kRowHeight), title,
        ui::Fonts::Weight::Regular, 17);
    row->addSubview(label);
    auto* rowSwitch = new ui::Switch;
    // The switch sits one margin from the right edge and is centred vertically in the row.
    rowSwitch->setFrame(QRectF(QPointF(kPageWidth - kMargin - ui::Switch::kSize.width(),
                                       (kRowHeight - ui::Switch::kSize.height()) / 2),
                               ui::Switch::kSize));
    rowSwitch->addTarget(ui::Control::Event::ValueChanged, this, [this, rowSwitch, switched] {
        // The ring goes to the switch last used, a click's too, so that Space flips that one next.
        rowSwitch->setFocus(Qt::OtherFocusReason);
        (this->*switched)();
    });
    row->addSubview(rowSwitch);
    return rowSwitch;
}

void AppSettingsPage::open() {
    // Read before showing, so each opening shows the answers as they are kept now.
    showKeptAnswers();
    show();
    raise();
    activateWindow();
}

void AppSettingsPage::showKeptAnswers() {
    m_positionSwitch->setOn(location::Authorization::allowsUpdates());
    foundation::Error error;
    // Any status other than Authorized turns the switch off; when the status cannot be read, the
    // switch keeps what it showed and only the log records the error.
    if (const std::optional<AuthorizationStatus> kept = AddressBookStore::authorizationStatus(&error))
        m_contactsSwitch->setOn(*kept == AuthorizationStatus::Authorized);
    else
        QV_LOG_ERROR(
            this,
            QStringLiteral("The contacts access could not be read: %1").arg(error.localizedDescription()));
}

void AppSettingsPage::positionSwitched() {
    location::Authorization::setAllowed(m_positionSwitch->isOn());
}

void AppSettingsPage::contactsSwitched() {
    const bool allowed = m_contactsSwitch->isOn();
    foundation::Error error;
    if (AddressBookStore::setAuthorizationStatus(
            allowed ? AuthorizationStatus::Authorized : AuthorizationStatus::Denied, &error)) {
        // The notification lets other parts of the app pick up the new contacts answer.
        foundation::NotificationCenter::defaultCenter().post(
            addressbook::kAuthorizationStatusDidChangeNotification);
        return;
    }
    // The store keeps the answer it had, which the switch showed before the flip; it may not be
    // readable now either.
    m_contactsSwitch->setOn(!allowed);
    QV_LOG_ERROR(
        this,
        QStringLiteral("The contacts access could not be changed: %1").arg(error.localizedDescription()));
    addressbook::AddressBookAlert::show(addressbook::AddressBookAlert::Failure::ChangingAccess, error, this);
}

void AppSettingsPage::keyPressEvent(QKeyEvent* event) {
    const QKeyCombination pressed = event->keyCombination();
    // Only these two exact combinations close the page; any other key, including Escape with a
    // modifier, goes to the base view.
    if (pressed == QKeyCombination(Qt::Key_Escape) || pressed == QKeyCombination(Qt::CTRL, Qt::Key_W))
        close();
    else
        ui::View::keyPressEvent(event);
}

} // namespace settings
