#pragma once

// The summary header of a details page: the entry's name, its two address lines and the
// distance, beside an advertiser logo or a person's profile picture. Labels without text are
// hidden and close the gap. GUI thread only; it owns its subviews and keeps its data source.

#include <memory>

#include <QHash>
#include <QPointer>

#include "client/images/ImageView.h"
#include "details/views/EntrySummaryLabelDataSource.h"
#include "platform/ui/Label.h"
#include "platform/ui/View.h"

class EntrySummaryLabel : public ui::View {
    Q_OBJECT

public:
    static inline const QString kNibName = QStringLiteral("EntrySummaryLabel");

    // A configured summary from its interface file; the caller owns it.
    static EntrySummaryLabel* loadInstanceFromNib();
    explicit EntrySummaryLabel(const QRectF& frame = {});

    bool isEmptyPlaceHolder() const { return subviews().isEmpty(); }
    EntrySummaryLabel* awakeAfterUsingCoder();

    void setDataSource(std::shared_ptr<EntrySummaryLabelDataSource> dataSource);
    void reloadData();

    ui::Label* titleLabel() const { return m_titleLabel; }
    ui::Label* subTitleLabel() const { return m_subTitleLabel; }
    ui::Label* subSubTitleLabel() const { return m_subSubTitleLabel; }
    ui::Label* minorTitleLabel() const { return m_minorTitleLabel; }
    ImageView* logoView() const { return m_logoView; }
    ImageView* profileView() const { return m_profileView; }
    bool hasLogoImg() const { return m_hasLogoImg; }

    void layoutSubviews() override;
    // The greatest right and bottom edges among the laid-out frames.
    QSizeF sizeThatFits(const QSizeF& size) const override;

private:
    static EntrySummaryLabel* buildFromInterface();
    void awakeFromNib();
    void tagSubViews();
    static void setTextOrHideView(ui::Label* label, const QString& text);
    void configureProfileImage(const QString& url);
    void configureAdvertisementImageFromLogo(const Logo& logo);
    bool titleCanUseFullWidth() const;
    QHash<int, QSizeF> getWantedSizesFor(const QList<ui::View*>& views) const;
    QHash<int, QRectF> getWantedFramesFor(const QList<ui::View*>& views,
                                          const QHash<int, QSizeF>& sizes) const;
    QList<ui::View*> visibleSubviews() const;

    std::shared_ptr<EntrySummaryLabelDataSource> m_dataSource;
    QPointer<ui::Label> m_titleLabel;
    QPointer<ui::Label> m_subTitleLabel;
    QPointer<ui::Label> m_subSubTitleLabel;
    QPointer<ui::Label> m_minorTitleLabel;
    QPointer<ImageView> m_logoView;
    QPointer<ImageView> m_profileView;
    bool m_hasLogoImg = false;
};
