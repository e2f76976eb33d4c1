#pragma once

// A stand-in banner from its interface file: shows "dummy_banner.png" and, when tapped, runs the
// click block if one is set. GUI thread only. The view owns its banner image view.

#include <functional>

#include <QPointer>

#include "platform/ui/ImageView.h"
#include "platform/ui/View.h"

class CommercialView : public ui::View {
    Q_OBJECT

public:
    static inline const QString kNibName = QStringLiteral("CommercialView");
    static inline const QString kBannerImageName = QStringLiteral("dummy_banner.png");

    // An empty placeholder, as an interface file that places this view makes it.
    explicit CommercialView(const QRectF& frame = {});

    static CommercialView* loadInstanceFromNib();
    // An empty placeholder answers the interface file's instance (the caller owns it) with the
    // placeholder's frame, autoresizing mask and alpha; a loaded view answers itself.
    CommercialView* awakeAfterUsingCoder();

    ui::ImageView* bannerView() const { return m_bannerView; }
    void setOnClickBlock(std::function<void()> onClickBlock) { m_onClickBlock = std::move(onClickBlock); }
    void tapInvoked();

private:
    static CommercialView* buildFromInterface();
    void awakeFromNib();
    void configureBanner();
    bool isEmptyPlaceHolder() const { return !m_bannerView; }

    QPointer<ui::ImageView> m_bannerView;
    std::function<void()> m_onClickBlock;
};
