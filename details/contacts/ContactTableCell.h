#pragma once

// The row of one address-book contact in the save-contact and contact-update lists: the contact's
// sort key as title and its first home, work or mobile number on the right. GUI thread only.

#include "lib/QVAddressBookContact.h"
#include "platform/ui/TableViewCell.h"

namespace ui {
class Label;
class View;
} // namespace ui

class ContactTableCell : public ui::TableViewCell {
    Q_OBJECT

public:
    static constexpr qreal kRowHeight = 59;
    static inline const QString kReuseIdentifier = QStringLiteral("ContactCell");

    explicit ContactTableCell(const QString& reuseIdentifier = kReuseIdentifier);

    void populateCellWithContact(const QVAddressBookContact& contact);
    void setSelected(bool selected, bool animated = false) override;
    // Keeps the separator along the bottom edge at full width.
    void layoutSubviews() override;

    // The composite name, else the organisation, else the last e-mail, else the home page, else "Ukjent".
    static QString sortKeyFromContact(const QVAddressBookContact& contact);

    ui::Label* numberLabel() const { return m_numberLabel; }
    ui::View* bottomSeparator() const { return m_bottomSeparator; }

private:
    static QString firstNumberOf(const QVAddressBookContact& contact);

    ui::Label* m_numberLabel = nullptr;
    ui::View* m_bottomSeparator = nullptr;
};
