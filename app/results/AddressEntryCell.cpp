#include "AddressEntryCell.h"

#include "platform/ui/Label.h"

#include "app/results/ResultCellCommons.h"
#include "app/style/FontFactory.h"

namespace {

constexpr double kMargin = 10;
constexpr double kSpacing = 5;
constexpr double kRightInset = 50;
constexpr double kBottomPadding = 8;

} // namespace

AddressEntryCell::AddressEntryCell(const std::shared_ptr<AddressEntry>& entry)
    : BaseCell(ResultCellCommons::dataForEntry(entry)) {
    configure();
}

std::shared_ptr<AddressEntry> AddressEntryCell::addressEntry() const {
    return std::dynamic_pointer_cast<AddressEntry>(ResultCellCommons::entryOfCell(this));
}

void AddressEntryCell::configure() {
    const std::shared_ptr<AddressEntry> entry = addressEntry();
    m_titleLabel = ResultCellCommons::addLabel(this, entry->displayValue,
                                               FontFactory::font_OpenSansSemiBoldWithSize(14));
    m_addressLabel =
        ResultCellCommons::addLabel(this, entry->postArea, FontFactory::font_OpenSansRegularWithSize(13));
}

void AddressEntryCell::layoutSubviews() {
    const double labelWidth = frame().width() - kRightInset;
    double y = kMargin;
    for (ui::Label* label : {m_titleLabel, m_addressLabel}) {
        if (!label)
            continue;
        label->setFrame(QRectF(kMargin, y, labelWidth, label->frame().height()));
        y = label->frame().bottom() + kSpacing;
    }
    BaseCell::layoutSubviews();
}

QSizeF AddressEntryCell::sizeThatFits(const QSizeF& /*size*/) const {
    return {frame().width(), viewHeight() + kBottomPadding};
}
