#pragma once

// The row of a person in a result list: name, address, phone number (a call button, or a label
// on devices that cannot call), the first contact point, and a disclosure button when the
// person has a result id. GUI thread only; the cell owns its subviews.

#include <functional>
#include <memory>

#include "client/model/PersonEntry.h"

#include "app/lists/BaseCell.h"

class Button;

namespace ui {
class Label;
}

class PersonEntryCell : public BaseCell {
    Q_OBJECT

public:
    explicit PersonEntryCell(const std::shared_ptr<PersonEntry>& entry);

    std::shared_ptr<PersonEntry> personEntry() const;
    ui::Label* nameLabel() const { return m_nameLabel; }
    ui::Label* addressLabel() const { return m_addressLabel; }
    ui::Label* contactPointLabel() const { return m_contactPointLabel; }
    ui::Label* callLabel() const { return m_callLabel; }
    Button* callButton() const { return m_callButton; }

    // Runs the call of the row's number, when there is one.
    void callButtonInvoked();

    void layoutSubviews() override;
    QSizeF sizeThatFits(const QSizeF& size) const override;

private:
    void configure();

    ui::Label* m_nameLabel = nullptr;
    ui::Label* m_addressLabel = nullptr;
    ui::Label* m_contactPointLabel = nullptr;
    ui::Label* m_callLabel = nullptr;
    Button* m_callButton = nullptr;
    std::function<void()> m_callBlock;
};
