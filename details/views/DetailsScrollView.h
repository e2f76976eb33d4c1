#pragma once

// The scrollable details page of one person or company, the same on phones and tablets: the
// summary on top and below it the action rows, fact rows, authorisation marks, info text,
// profile image, photo, video and mini map, in one column or in two balanced columns. Sections
// with nothing to show drop out. Everything comes from its data source. GUI thread only; the
// page owns its views, its data source and its map manager.

#include <memory>
#include <optional>

#include <QList>
#include <QPointer>

#include "client/images/ImageView.h"
#include "details/media/VideoView.h"
#include "details/rows/ActionDetailsView.h"
#include "details/rows/WrapperView.h"
#include "details/views/DetailsScrollViewDataSource.h"
#include "details/views/EntryDetailsView.h"
#include "details/views/EntrySummaryLabel.h"
#include "maps/MapEntry.h"
#include "platform/ui/ActivityIndicator.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/View.h"

class MapManager;

class DetailsScrollView : public ui::View {
    Q_OBJECT

public:
    static inline const QString kNibName = QStringLiteral("DetailsScrollView");
    static constexpr int kOneColumn = 0;
    static constexpr int kTwoColumns = 1;

    // A configured page from its interface file; the caller owns it.
    static DetailsScrollView* loadInstanceFromNib();
    explicit DetailsScrollView(const QRectF& frame = {});
    ~DetailsScrollView() override;

    bool isEmptyPlaceHolder() const { return subviews().isEmpty(); }
    DetailsScrollView* awakeAfterUsingCoder();

    DetailsScrollViewDataSource* dataSource() const { return m_dataSource.get(); }
    void setDataSource(std::shared_ptr<DetailsScrollViewDataSource> dataSource);
    int columnsType() const { return m_columnsType; }
    // Before the first layout.
    void setColumnsType(int columnsType) { m_columnsType = columnsType; }
    void setSummaryHidden(bool hidden);
    // Fills the page from the data source; a page is filled once.
    void reloadData();

    void startAnimateSpinner();
    void stopAnimateSpinner();

    void layoutSubviews() override;

    EntrySummaryLabel* summaryView() const { return m_summaryView; }
    ui::ScrollView* scrollView() const { return m_scrollView; }
    ui::View* contentView() const { return m_contentView; }
    ActionDetailsView* actionDetailsView() const { return m_actionDetailsView; }
    EntryDetailsView* entryDetailsView() const { return m_entryDetailsView; }
    EntryDetailsView* authorizationMarksView() const { return m_authorizationMarksView; }
    ui::Label* infoLabel() const { return m_infoLabel; }
    ImageView* profileView() const { return m_profileView; }
    ImageView* photoView() const { return m_photoView; }
    ui::Label* photoShowMoreLabel() const { return m_photoShowMoreLabel; }
    VideoView* videoView() const { return m_videoView; }
    ui::View* mapView() const { return m_mapView; }
    ui::View* triggerView() const { return m_triggerView; }
    MapManager* manager() const { return m_manager; }
    const std::optional<MapEntry>& mapEntry() const { return m_mapEntry; }
    // The sections in content order, each in its zero-inset wrapper.
    const QList<QPointer<WrapperView>>& wrappedViews() const { return m_wrappedViews; }

    void mapViewTapped();
    void photoTapped();

private:
    static DetailsScrollView* buildFromInterface();
    void awakeFromNib();
    void configure();
    void configureMapView();
    void configureInfoLabel();
    void configureProfileView();
    void configurePhotoView();
    void wrapInBox(ui::View* view);
    void refreshMiniMap();
    void refreshInfoLabel();
    void refreshProfileView();
    void refreshPhotoView();
    void refreshVideoView();
    // Takes the section's outer wrapper out of the page for good.
    void removeSection(ui::View* section);
    QList<ui::View*> shownSections() const;

    std::shared_ptr<DetailsScrollViewDataSource> m_dataSource;
    int m_columnsType = kOneColumn;
    bool m_configured = false;
    QPointer<EntrySummaryLabel> m_summaryView;
    QPointer<ui::ScrollView> m_scrollView;
    QPointer<ui::View> m_contentView;
    QPointer<ActionDetailsView> m_actionDetailsView;
    QPointer<EntryDetailsView> m_entryDetailsView;
    QPointer<EntryDetailsView> m_authorizationMarksView;
    QPointer<ui::Label> m_infoLabel;
    QPointer<ImageView> m_profileView;
    QPointer<ImageView> m_photoView;
    QPointer<ui::Label> m_photoShowMoreLabel;
    QPointer<VideoView> m_videoView;
    QPointer<ui::View> m_mapView;
    QPointer<ui::ActivityIndicator> m_spinner;
    MapManager* m_manager = nullptr;
    QList<QPointer<WrapperView>> m_wrappedViews;
    std::optional<MapEntry> m_mapEntry;
    std::optional<MapEntry> m_miniMapEntry;
    QPointer<ui::View> m_triggerView;
};
