/*
 * Nests a scroll view, a content view and a bordered action view, with a margin wrapper around the
 * action view. reloadData turns the source's actions into rows in a fixed order: text message,
 * social network, microblog, e-mail. Layout sizes the scroll content to the content view.
 */
#include "ShareView.h"

#include "app/style/DesignElements.h"
#include "details/rows/LayoutUtils.h"
#include "details/rows/WrapperView.h"
#include "platform/foundation/Strings.h"
#include "platform/ui/Image.h"

namespace {

// The row has an empty subtitle. Its tap handler ignores the tapped view and runs the action.
DetailData shareRow(const char* icon, const char* titleKey, ShareViewActionSource::Action action) {
    return DetailData::dataWithIcon(ui::Image::named(QString::fromLatin1(icon)),
                                    foundation::Strings::localized(QString::fromLatin1(titleKey)), QString(),
                                    [action = std::move(action)](ui::View*) { action(); });
}

} // namespace

ShareView::ShareView(const QRectF& frame)
    : ui::View(frame) {
    m_scrollView = new ui::ScrollView(bounds());
    m_scrollView->setAutoresizingMask(ui::FlexibleWidth | ui::FlexibleHeight);
    addSubview(m_scrollView);
    // The content view starts zero high and layout gives it its height.
    m_contentView = new ui::View(QRectF(0, 0, bounds().width(), 0));
    m_scrollView->addSubview(m_contentView);
    // Zero high at first, and it follows the content view's width.
    m_actionView = new ActionDetailsView(QRectF(0, 0, bounds().width(), 0));
    m_actionView->setAutoresizingMask(ui::FlexibleWidth);
    DesignElements::configureGuiGroupBorderForView(m_actionView);
    m_contentView->addSubview(m_actionView);
    // The margin around the bordered rows.
    WrapperView::wrapAndReplaceView(m_actionView, {kInset, kInset, kInset, kInset});
    // Runs after the subviews exist, because it colours the content view.
    configure();
}

void ShareView::configure() {
    setBackgroundColor(DesignElements::backgroundGreyColor());
    m_contentView->setBackgroundColor(DesignElements::backgroundGreyColor());
}

void ShareView::reloadData() {
    m_actionView->setDataSource(makeSharingDataSource());
    m_actionView->reloadData();
    // Row count may change, so layout must resize the scroll content.
    setNeedsLayout();
}

DetailsDataSource ShareView::makeSharingDataSource() const {
    // With no source, the view shows no rows.
    if (!m_actionSource)
        return DetailsDataSource({});
    const struct {
        const char* icon;
        const char* titleKey;
        ShareViewActionSource::Action action;
    } channels[] = {
        {"icon_message.png", "ShareSms", m_actionSource->shareBySmsAction()},
        {"icon_facebook.png", "ShareFacebook", m_actionSource->shareByFacebookAction()},
        {"icon_twitter.png", "ShareTwitter", m_actionSource->shareByTwitterAction()},
        {"icon_email.png", "ShareEmail", m_actionSource->shareByEmailAction()},
    };
    QList<DetailData> rows;
    for (const auto& channel : channels) {
        // A channel without an action gets no row. A device that cannot text shows three rows.
        if (channel.action)
            rows.append(shareRow(channel.icon, channel.titleKey, channel.action));
    }
    return DetailsDataSource(rows);
}

void ShareView::layoutSubviews() {
    // The scroll content is sized before the base layout runs.
    LayoutUtils::layoutVerticallyScrollView(m_scrollView, m_contentView);
    ui::View::layoutSubviews();
}
