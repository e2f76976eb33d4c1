#pragma once

// The sharing view: a row for each channel the action source has an action for (text message,
// the social network, the microblog, e-mail) in a bordered group inside a vertical scroll view; a
// tap runs that action. GUI thread only; the view owns its action source and its subviews.

#include <memory>

#include <QPointer>

#include "app/share/ShareViewActionSource.h"
#include "details/rows/ActionDetailsView.h"
#include "details/rows/DetailsDataSource.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/View.h"

class ShareView : public ui::View {
    Q_OBJECT

public:
    static constexpr double kInset = 10;

    explicit ShareView(const QRectF& frame = {});

    ui::ScrollView* scrollView() const { return m_scrollView; }
    ui::View* contentView() const { return m_contentView; }
    ActionDetailsView* actionView() const { return m_actionView; }
    ShareViewActionSource* actionSource() const { return m_actionSource.get(); }
    void setActionSource(std::unique_ptr<ShareViewActionSource> actionSource) {
        m_actionSource = std::move(actionSource);
    }

    // The rows anew from the action source.
    void reloadData();
    void layoutSubviews() override;

private:
    void configure();
    DetailsDataSource makeSharingDataSource() const;

    QPointer<ui::ScrollView> m_scrollView;
    QPointer<ui::View> m_contentView;
    QPointer<ActionDetailsView> m_actionView;
    std::unique_ptr<ShareViewActionSource> m_actionSource;
};
