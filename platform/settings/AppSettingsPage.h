#pragma once

// The app's page in the system settings, as a window of its own: the app's access to the device
// position and to the contacts, each with a switch that gives it back or takes it away. A switch
// shows the answer kept (the contacts' is off while none is kept, and stays as it was while the
// address book cannot be read); flipping it keeps the new answer and tells the app, so that a screen
// left refused catches up. Where the address book refuses the contacts' new answer, the switch goes
// back to the answer it keeps and an alert over the page says why. The contacts stay as they are.
// Escape and Ctrl+W close the page. GUI thread only.

#include "platform/ui/SettingsPage.h"
#include "platform/ui/View.h"

namespace ui {
class Label;
class Switch;
} // namespace ui

namespace settings {

class AppSettingsPage final : public ui::View, public ui::SettingsPage {
    Q_OBJECT

public:
    static inline const QString kWindowTitle = QStringLiteral("Innstillinger");
    static inline const QString kPositionTitle = QStringLiteral("Sted");
    static inline const QString kContactsTitle = QStringLiteral("Kontakter");

    AppSettingsPage();

    void open() override;

    ui::Label* positionLabel() const { return m_positionLabel; }
    ui::Switch* positionSwitch() const { return m_positionSwitch; }
    ui::Label* contactsLabel() const { return m_contactsLabel; }
    ui::Switch* contactsSwitch() const { return m_contactsSwitch; }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    // A row with the title and a switch whose flips run switched; the title's label goes to label.
    ui::Switch* addSwitchRow(qreal top, const QString& title, ui::Label*& label,
                             void (AppSettingsPage::*switched)());
    void showKeptAnswers();
    void positionSwitched();
    void contactsSwitched();

    ui::Label* m_positionLabel = nullptr;
    ui::Switch* m_positionSwitch = nullptr;
    ui::Label* m_contactsLabel = nullptr;
    ui::Switch* m_contactsSwitch = nullptr;
};

} // namespace settings
