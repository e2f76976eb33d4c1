#pragma once

// The list of the more-choices menu: the telemarketing-warning contact, the service's web pages,
// sharing the app and, on phones, updating contacts. A tap logs the choice's usage event, then
// tells the delegate. GUI thread only; the delegate is not owned.

#include "app/lists/FixedCellListView.h"
#include "app/more/MoreChoicesViewDelegate.h"
#include "platform/ui/Label.h"
#include "platform/ui/WeakDelegate.h"

class MoreChoicesView : public FixedCellListView {
    Q_OBJECT

public:
    explicit MoreChoicesView(const QRectF& frame = {});
    // The label under the list: "Versjon: " and the build information, centred.
    static ui::Label* makeVersionLabel(const QRectF& frame);

    MoreChoicesViewDelegate* delegate() const { return m_delegate.get(); }
    void setDelegate(MoreChoicesViewDelegate* delegate) { m_delegate = delegate; }

    void baseCellScrollViewDidTapCell(BaseCellScrollView* list, BaseCell* cell) override;
    // A tap on the hidden disclosure button is not a choice.
    void baseCellScrollViewDidTapDisclosureForCell(BaseCellScrollView* /*list*/,
                                                   BaseCell* /*cell*/) override {}

private:
    ui::WeakDelegate<MoreChoicesViewDelegate> m_delegate;
};
