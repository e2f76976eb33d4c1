/*
 * Builds and fills one contact row. The constructor styles the subtitle cell's title, adds a
 * number label as the accessory view, and adds a 1-point separator as a subview.
 * populateCellWithContact then sets the title from the sort key and sizes the number label to its
 * formatted text. layoutSubviews places the separator after the base layout, and selection swaps
 * the white background for the highlight colour.
 */
#include "ContactTableCell.h"

#include "app/style/DesignElements.h"
#include "app/style/FontFactory.h"
#include "client/phone/Phonenumber.h"
#include "platform/ui/Label.h"

namespace {

// Extra width added to the number label's fitted text width.
constexpr qreal kNumberPadding = 10;
constexpr qreal kContactNameFontSize = 16;
// The title may shrink down to 80% of its font size to fit the row's width.
constexpr qreal kTitleMinimumScale = 0.8;

void styleLabel(ui::Label* label) {
    label->setBackgroundColor(Qt::transparent);
    label->setTextColor(DesignElements::textBlackColor());
    label->setFont(FontFactory::font_OpenSansBoldWithSize(kContactNameFontSize));
    label->setShadow(QColor(), QPointF());
}

} // namespace

ContactTableCell::ContactTableCell(const QString& reuseIdentifier)
    : ui::TableViewCell(ui::TableViewCellStyle::Subtitle, reuseIdentifier) {
    setBackgroundColor(Qt::white);
    setSeparatorVisible(false);
    styleLabel(textLabel());
    textLabel()->setAdjustsFontSizeToFitWidth(true);
    textLabel()->setMinimumScaleFactor(kTitleMinimumScale);

    // The number label gets the same bold 16-point styling as the title.
    m_numberLabel = new ui::Label();
    styleLabel(m_numberLabel);
    setAccessoryView(m_numberLabel);

    m_bottomSeparator = new ui::View();
    m_bottomSeparator->setBackgroundColor(DesignElements::separatorColor());
    addSubview(m_bottomSeparator);
}

void ContactTableCell::populateCellWithContact(const QVAddressBookContact& contact) {
    textLabel()->setText(sortKeyFromContact(contact));
    // When no number parses, the label is only hidden and keeps the text and frame of an earlier
    // contact. The early return below leaves it untouched.
    const std::optional<Phonenumber> number = Phonenumber::number(firstNumberOf(contact));
    m_numberLabel->setHidden(!number);
    if (!number)
        return;
    m_numberLabel->setText(number->displayFormatWithOptionalIntPrefix());
    // For example, a fitted width of 120 gives a frame of 130 by kRowHeight (59).
    const qreal width = m_numberLabel->sizeThatFits(QSizeF()).width() + kNumberPadding;
    m_numberLabel->setFrame(QRectF(0, 0, width, kRowHeight));
    // The accessory's frame just changed, so the cell asks for a new layout pass.
    setNeedsLayout();
}

void ContactTableCell::layoutSubviews() {
    ui::TableViewCell::layoutSubviews();
    // Runs after the base layout. The separator is the bottom 1-point strip, for example at y 58
    // in a 59-high cell.
    m_bottomSeparator->setFrame(QRectF(0, bounds().height() - 1, bounds().width(), 1));
}

void ContactTableCell::setSelected(bool selected, bool animated) {
    ui::TableViewCell::setSelected(selected, animated);
    // Deselecting puts back the white set in the constructor.
    setBackgroundColor(selected ? DesignElements::controlHighlightedColor() : QColor(Qt::white));
}

QString ContactTableCell::sortKeyFromContact(const QVAddressBookContact& contact) {
    const QStringList emails = contact.emails();
    // The keys are tried in this order and the first non-empty one wins. A contact with no name
    // but an organisation gets the organisation. Of several e-mails, only the last one is tried.
    for (const QString& key : {contact.compositeName(), contact.organization(),
                               emails.isEmpty() ? QString() : emails.last(), contact.homepage()}) {
        if (!key.isEmpty())
            return key;
    }
    // Reached only when all four keys are empty, so the title is never blank.
    return QStringLiteral("Ukjent");
}

QString ContactTableCell::firstNumberOf(const QVAddressBookContact& contact) {
    // Tries home, then work, then mobile. A contact with none of them gives an empty string, which
    // hides the number label.
    for (const QString& number : {contact.homeNumber(), contact.workNumber(), contact.mobileNumber()}) {
        if (!number.isEmpty())
            return number;
    }
    return QString();
}
