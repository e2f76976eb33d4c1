/*
 * Shows an address entry as a two-line row. The entry is stored as cell data through
 * ResultCellCommons and read back with addressEntry. Its display value and postal area become
 * labels. layoutSubviews stacks the title above the postal area from the shared margin, and
 * sizeThatFits adds the shared bottom padding to the content height.
 */
#include "AddressEntryCell.h"

#include "platform/ui/Label.h"

#include "app/results/ResultCellCommons.h"
#include "app/style/FontFactory.h"

AddressEntryCell::AddressEntryCell(const std::shared_ptr<AddressEntry>& entry)
    : BaseCell(ResultCellCommons::dataForEntry(entry)) {
    configure();
}

std::shared_ptr<AddressEntry> AddressEntryCell::addressEntry() const {
    // dynamic_pointer_cast gives null if the stored entry is not an AddressEntry.
    return std::dynamic_pointer_cast<AddressEntry>(ResultCellCommons::entryOfCell(this));
}

void AddressEntryCell::configure() {
    const std::shared_ptr<AddressEntry> entry = addressEntry();
    // The entry is dereferenced without a check, so the constructor must receive a non-null
    // AddressEntry.
    m_titleLabel = ResultCellCommons::addLabel(this, entry->displayValue,
                                               FontFactory::font_OpenSansSemiBoldWithSize(14));
    m_addressLabel =
        ResultCellCommons::addLabel(this, entry->postArea, FontFactory::font_OpenSansRegularWithSize(13));
}

void AddressEntryCell::layoutSubviews() {
    const double textWidth = frame().width() - ResultCellCommons::kRightInset;
    // The returned y is where the postal-area label starts, so the two labels stack without a
    // fixed offset.
    const double y = ResultCellCommons::placeStacked(m_titleLabel, ResultCellCommons::kMargin, textWidth);
    ResultCellCommons::placeStacked(m_addressLabel, y, textWidth);
    BaseCell::layoutSubviews();
}

QSizeF AddressEntryCell::sizeThatFits(const QSizeF& /*size*/) const {
    // The offered size is ignored, and the width stays the cell's own.
    return {frame().width(), viewHeight() + ResultCellCommons::kBottomPadding};
}
