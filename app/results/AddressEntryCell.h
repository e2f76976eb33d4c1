#pragma once

// The row of a place in a result list: its address and its postal area. GUI thread only; the
// cell owns its subviews.

#include <memory>

#include "client/model/AddressEntry.h"

#include "app/lists/BaseCell.h"

namespace ui {
class Label;
}

class AddressEntryCell : public BaseCell {
    Q_OBJECT

public:
    explicit AddressEntryCell(const std::shared_ptr<AddressEntry>& entry);

    std::shared_ptr<AddressEntry> addressEntry() const;
    ui::Label* titleLabel() const { return m_titleLabel; }
    ui::Label* addressLabel() const { return m_addressLabel; }

    void layoutSubviews() override;
    QSizeF sizeThatFits(const QSizeF& size) const override;

private:
    void configure();

    ui::Label* m_titleLabel = nullptr;
    ui::Label* m_addressLabel = nullptr;
};
