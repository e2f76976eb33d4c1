/*
 * Builds one person row from its PersonEntry. The constructor stores the entry as cell data, and
 * configure reads it back to add the name, address, call part and contact-point views. Any of
 * these views may be null when its text is empty. layoutSubviews stacks whichever exist from the
 * top margin down, and sizeThatFits adds the shared bottom padding to the base height.
 */
#include "PersonEntryCell.h"

#include "platform/ui/Label.h"

#include "app/results/ResultCellCommons.h"
#include "app/style/FontFactory.h"
#include "app/views/Button.h"

PersonEntryCell::PersonEntryCell(const std::shared_ptr<PersonEntry>& entry)
    : BaseCell(ResultCellCommons::dataForEntry(entry)) {
    configure();
}

std::shared_ptr<PersonEntry> PersonEntryCell::personEntry() const {
    return std::dynamic_pointer_cast<PersonEntry>(ResultCellCommons::entryOfCell(this));
}

void PersonEntryCell::configure() {
    const std::shared_ptr<PersonEntry> entry = personEntry();
    m_nameLabel = ResultCellCommons::addLabel(this, entry->name, FontFactory::font_OpenSansBoldWithSize(14));
    // Prefers the street address and falls back to the post address when the street address's
    // display value is empty.
    const QString address = entry->streetAddress.displayValue.isEmpty() ? entry->postAddress.displayValue
                                                                        : entry->streetAddress.displayValue;
    m_addressLabel =
        ResultCellCommons::addLabel(this, address, FontFactory::font_OpenSansRegularWithSize(13));

    // A person's call carries no entry id, so it logs no usage event.
    const ResultCellCommons::CallPart callPart =
        ResultCellCommons::addCallPart(this, entry->phoneNumber, QString());
    m_callButton = callPart.callButton;
    m_callLabel = callPart.callLabel;
    m_callBlock = callPart.callBlock;
    // The button exists only on devices that can call, so only then is a tap wired to the stored
    // call block.
    if (m_callButton)
        m_callButton->addTarget(ui::Control::Event::TouchUpInside, this, [this] { callButtonInvoked(); });

    m_contactPointLabel = ResultCellCommons::labelForContactPoints(entry->contactPoints);
    if (m_contactPointLabel)
        addSubview(m_contactPointLabel);

    // Both an empty id and "0" count as no result id.
    if (entry->resultId.isEmpty() || entry->resultId == QLatin1String("0"))
        hideDisclosureButton();
}

void PersonEntryCell::callButtonInvoked() {
    if (m_callBlock)
        m_callBlock();
}

void PersonEntryCell::layoutSubviews() {
    using Commons = ResultCellCommons;
    // Leaves kRightInset free for the disclosure button, e.g. 320 − 50 = 270.
    const double textWidth = frame().width() - Commons::kRightInset;
    double y = Commons::kMargin;
    y = Commons::placeStacked(m_nameLabel, y, textWidth);
    y = Commons::placeStacked(m_addressLabel, y, textWidth);
    // The call button and call label keep their own widths rather than the text width.
    if (m_callButton)
        y = Commons::placeStacked(m_callButton, y, m_callButton->frame().width());
    if (m_callLabel)
        y = Commons::placeStacked(m_callLabel, y, m_callLabel->frame().width());
    // Last part, so the returned y is not needed.
    Commons::placeStacked(m_contactPointLabel, y, textWidth);
    // The base layout runs after the stacking.
    BaseCell::layoutSubviews();
}

QSizeF PersonEntryCell::sizeThatFits(const QSizeF& /*size*/) const {
    // Adds the shared bottom padding below the last part.
    return {frame().width(), viewHeight() + ResultCellCommons::kBottomPadding};
}
