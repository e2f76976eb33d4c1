#pragma once

// The row of a company in a result list: name, street and postal address, phone number (a call
// button, or a label on devices that cannot call), advertiser logo, the first contact point and,
// in the nearby list, the distance at the right. A tap on the call button or the logo runs that
// control's action, not the row's. GUI thread only; the cell owns its subviews.

#include <functional>
#include <memory>

#include "client/model/CompanyEntry.h"
#include "platform/ui/GestureRecognizer.h"

#include "app/lists/BaseCell.h"

class Button;
class ImageView;

namespace ui {
class Label;
}

class CompanyEntryCell : public BaseCell, public ui::GestureRecognizerDelegate {
    Q_OBJECT

public:
    CompanyEntryCell(const std::shared_ptr<CompanyEntry>& entry, bool showDistance);

    std::shared_ptr<CompanyEntry> companyEntry() const;
    ui::Label* nameLabel() const { return m_nameLabel; }
    ui::Label* addressLabel() const { return m_addressLabel; }
    ui::Label* postAddressLabel() const { return m_postAddressLabel; }
    ui::Label* contactPointLabel() const { return m_contactPointLabel; }
    ui::Label* callLabel() const { return m_callLabel; }
    ui::Label* distanceLabel() const { return m_distanceLabel; }
    Button* callButton() const { return m_callButton; }
    ImageView* logoView() const { return m_logoView; }

    // Runs the call of the row's number, when there is one.
    void callButtonInvoked();

    // Touches on a control or on the logo are not row taps.
    bool gestureRecognizerShouldReceiveTouch(ui::GestureRecognizer* recognizer,
                                             const ui::Touch& touch) override;

    void layoutSubviews() override;
    QSizeF sizeThatFits(const QSizeF& size) const override;

private:
    void configureWithShowDistanceLabel(bool showDistance);
    void configureLogo(const Logo& logo);

    ui::Label* m_nameLabel = nullptr;
    ui::Label* m_addressLabel = nullptr;
    ui::Label* m_postAddressLabel = nullptr;
    ui::Label* m_contactPointLabel = nullptr;
    ui::Label* m_callLabel = nullptr;
    ui::Label* m_distanceLabel = nullptr;
    Button* m_callButton = nullptr;
    ImageView* m_logoView = nullptr;
    std::function<void()> m_callBlock;
};
