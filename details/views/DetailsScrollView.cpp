/*
 * Builds the details page in code, fills it from a data source and lays it out. buildFromInterface
 * creates the scroll view, the content view and every section, in page order, and then runs
 * configure once. configure boxes some sections, wraps every content subview except the summary in
 * a wrapper kept in m_wrappedViews, and hides the content. reloadData hands each section its data
 * and shows the content; any section with nothing to show is deleted for good. layoutSubviews then
 * stacks whichever wrappers are still alive, in one column or two.
 */
#include "DetailsScrollView.h"

#include "app/AppDelegate.h"
#include "app/style/DesignElements.h"
#include "client/config/Is.h"
#include "client/images/ImageView.h"
#include "details/actions/ClientEventUtils.h"
#include "details/media/PhotoController.h"
#include "details/media/VideoView.h"
#include "details/rows/ActionDetailsView.h"
#include "details/rows/LayoutUtils.h"
#include "details/rows/WrapperView.h"
#include "details/views/EntryDetailsView.h"
#include "details/views/EntrySummaryLabel.h"
#include "lib/QVView.h"
#include "maps/MapManager.h"
#include "maps/MapUtils.h"
#include "platform/foundation/Strings.h"
#include "platform/ui/ActivityIndicator.h"
#include "platform/ui/Animation.h"
#include "platform/ui/Label.h"
#include "platform/ui/NibRegistry.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/TapGestureRecognizer.h"

namespace {

constexpr QSizeF kDetailsInterfaceSize{320, 416};
constexpr double kBoxInset = 8;
constexpr double kProfileSide = 150;
constexpr double kPhotoHeight = 180;
constexpr double kHintHeight = 24;
constexpr double kVideoHeight = 180;
constexpr double kMiniMapHeight = 150;
constexpr double kSpinnerFadeSeconds = 0.2;

const ui::EdgeInsets kBoxInsets{kBoxInset, kBoxInset, kBoxInset, kBoxInset};

// Gives the section the page's full width and the requested height, and lets it stretch with its
// parent's width.
template <typename Section> Section* fullWidthSection(Section* section, double height) {
    section->setFrame(QRectF(0, 0, kDetailsInterfaceSize.width(), height));
    section->setAutoresizingMask(ui::FlexibleWidth);
    return section;
}

} // namespace

DetailsScrollView* DetailsScrollView::loadInstanceFromNib() {
    // The static initialiser registers the builder exactly once, on the first load, so every later
    // load reuses the same registration.
    static const bool registered = [] {
        ui::NibRegistry::registerBuilder(kNibName, [] { return buildFromInterface(); });
        return true;
    }();
    Q_UNUSED(registered);
    return qobject_cast<DetailsScrollView*>(QVView::loadFromNibNamed(kNibName));
}

// The interface file: a scroll view over the whole page holding the content view, whose
// subviews are the summary and then the sections in page order; the spinner in the middle.
DetailsScrollView* DetailsScrollView::buildFromInterface() {
    auto* page = new DetailsScrollView(QRectF(QPointF(0, 0), kDetailsInterfaceSize));
    page->m_scrollView = new ui::ScrollView(page->bounds());
    page->m_scrollView->setAutoresizingMask(ui::FlexibleWidth | ui::FlexibleHeight);
    // The last section keeps below it the gap that stands between the sections.
    page->m_scrollView->setContentInset(ui::EdgeInsets{.bottom = LayoutUtils::kSectionGap});
    page->addSubview(page->m_scrollView);
    // Starts zero tall; layoutSubviews sizes it to its sections.
    page->m_contentView = fullWidthSection(new ui::View, 0);
    page->m_scrollView->addSubview(page->m_contentView);

    page->m_summaryView = EntrySummaryLabel::loadInstanceFromNib();
    page->m_actionDetailsView = fullWidthSection(new ActionDetailsView, 1);
    page->m_entryDetailsView = fullWidthSection(new EntryDetailsView, 1);
    page->m_authorizationMarksView = fullWidthSection(new EntryDetailsView, 1);
    page->m_infoLabel = fullWidthSection(new ui::Label, 1);
    page->m_infoLabel->setNumberOfLines(0);
    page->m_profileView = new ImageView(QRectF(0, 0, kProfileSide, kProfileSide));
    page->m_photoView = fullWidthSection(new ImageView, kPhotoHeight);
    page->m_photoShowMoreLabel =
        new ui::Label(QRectF(0, kPhotoHeight - kHintHeight, kDetailsInterfaceSize.width(), kHintHeight));
    page->m_photoShowMoreLabel->setAutoresizingMask(ui::FlexibleWidth | ui::FlexibleTopMargin);
    page->m_photoShowMoreLabel->setTextAlignment(Qt::AlignCenter);
    page->m_photoView->addSubview(page->m_photoShowMoreLabel);
    page->m_videoView = fullWidthSection(new VideoView, kVideoHeight);
    page->m_mapView = fullWidthSection(new ui::View, kMiniMapHeight);
    // This insertion order is the page order: configure wraps these subviews in this order, and
    // removeSection depends on each one sitting directly under the content view until it is
    // wrapped.
    for (ui::View* part :
         QList<ui::View*>{page->m_summaryView, page->m_actionDetailsView, page->m_entryDetailsView,
                          page->m_authorizationMarksView, page->m_infoLabel, page->m_profileView,
                          page->m_photoView, page->m_videoView, page->m_mapView})
        page->m_contentView->addSubview(part);

    page->m_spinner = new ui::ActivityIndicator(ui::ActivityIndicator::Style::Gray);
    page->m_spinner->setHidesWhenStopped(true);
    // The page's margins all flex, so the spinner stays centred as the page resizes.
    page->m_spinner->setFrame(
        QRectF(QPointF(kDetailsInterfaceSize.width() / 2 - 10, kDetailsInterfaceSize.height() / 2 - 10),
               page->m_spinner->frame().size()));
    page->m_spinner->setAutoresizingMask(ui::FlexibleLeftMargin | ui::FlexibleRightMargin |
                                         ui::FlexibleTopMargin | ui::FlexibleBottomMargin);
    page->addSubview(page->m_spinner);
    page->awakeFromNib();
    return page;
}

DetailsScrollView::DetailsScrollView(const QRectF& frame)
    : ui::View(frame) {}

DetailsScrollView::~DetailsScrollView() = default;

DetailsScrollView* DetailsScrollView::awakeAfterUsingCoder() {
    // A view with no subviews is an empty placeholder from an interface file. It is swapped for a
    // fully built page, and the page is returned in its place.
    return isEmptyPlaceHolder() ? QVView::takePlaceOf(loadInstanceFromNib(), *this) : this;
}

void DetailsScrollView::awakeFromNib() {
    configure();
}

void DetailsScrollView::configure() {
    // Makes repeated calls do nothing, so the sections are never wrapped twice.
    if (m_configured)
        return;
    m_configured = true;
    setBackgroundColor(DesignElements::backgroundGreyColor());
    configureMapView();
    configureInfoLabel();
    configureProfileView();
    configurePhotoView();
    // Runs after the info, profile and photo boxes are made, so those sections end up as a box
    // inside a zero-inset wrapper.
    const QList<WrapperView*> wrappers =
        WrapperView::wrapAndReplaceViews(m_contentView->subviews(), {}, {m_summaryView});
    for (WrapperView* wrapper : wrappers)
        m_wrappedViews.append(wrapper);
    // The trigger view is a sibling of the map inside the map's wrapper. Deleting the map section
    // therefore deletes the trigger view too.
    m_mapView->superview()->addSubview(m_triggerView);
    // Stays hidden until reloadData has filled the sections.
    m_contentView->setHidden(true);
}

void DetailsScrollView::configureMapView() {
    m_manager = new MapManager(m_mapView, nullptr, this);
    MapUtils::adjustMapFrameFor(m_mapView);
    DesignElements::configureGuiGroupBorderForView(m_mapView);
    // The map itself takes no touches, so taps reach the transparent trigger view that
    // layoutSubviews lays over it.
    m_mapView->setUserInteractionEnabled(false);
    m_triggerView = new ui::View;
    m_triggerView->setBackgroundColor(Qt::transparent);
    m_triggerView->addGestureRecognizer(new ui::TapGestureRecognizer([this] { mapViewTapped(); }));
}

void DetailsScrollView::wrapInBox(ui::View* view) {
    // The white bordered box replaces the view in its superview, with 8 points of padding on each
    // side.
    WrapperView* box = WrapperView::wrapAndReplaceView(view, kBoxInsets);
    box->setBackgroundColor(Qt::white);
    DesignElements::configureGuiGroupBorderForView(box);
}

void DetailsScrollView::configureInfoLabel() {
    wrapInBox(m_infoLabel);
}

// The picture keeps its proportions in a section as wide as its column.
void DetailsScrollView::configureProfileView() {
    m_profileView->setContentMode(ui::ContentMode::ScaleAspectFit);
    m_profileView->setCacheWriteEnabled(false);
    m_profileView->setLoadingIndicatorStyle(ui::ActivityIndicator::Style::Gray);
    wrapInBox(m_profileView);
}

void DetailsScrollView::configurePhotoView() {
    m_photoView->setCacheWriteEnabled(false);
    m_photoView->setAspectFitWidth(true);
    // A photo that finishes loading gets a new layout, because its aspect-fit height can change
    // the section's height.
    m_photoView->setLoadedAction([this] { setNeedsLayout(); });
    m_photoView->setLoadingIndicatorStyle(ui::ActivityIndicator::Style::Gray);
    m_photoView->setOverrideFitSize(QSizeF(0, m_photoView->frame().height()));
    m_photoView->setOnClickAction([this] { photoTapped(); });
    wrapInBox(m_photoView);
    m_photoShowMoreLabel->setText(foundation::Strings::localized(QStringLiteral("PhotoClickToShow")));
}

void DetailsScrollView::setDataSource(std::shared_ptr<DetailsScrollViewDataSource> dataSource) {
    m_dataSource = std::move(dataSource);
}

void DetailsScrollView::setSummaryHidden(bool hidden) {
    m_summaryView->setHidden(hidden);
}

// Does nothing without a data source. The refresh steps below delete empty sections permanently,
// so a second call cannot bring a removed section back.
void DetailsScrollView::reloadData() {
    if (!m_dataSource)
        return;
    m_summaryView->setDataSource(m_dataSource);
    m_summaryView->reloadData();
    refreshMiniMap();
    m_actionDetailsView->setDataSource(m_dataSource->actionDetailsDataSource());
    m_actionDetailsView->reloadData();
    m_entryDetailsView->setDataSource(m_dataSource->entryDetailsDataSource());
    m_entryDetailsView->reloadData();
    m_authorizationMarksView->setDataSource(m_dataSource->authorizationMarkDetailsDataSource());
    m_authorizationMarksView->reloadData();
    m_contentView->setHidden(false);
    refreshInfoLabel();
    refreshProfileView();
    refreshPhotoView();
    refreshVideoView();
    setNeedsLayout();
}

void DetailsScrollView::refreshMiniMap() {
    const QGeoCoordinate coordinate = m_dataSource->coordinate();
    // The mini map appears only on phones, and only for a valid coordinate. The full map entry
    // takes the summary subtitle as its title; the mini map entry has none.
    if (MapUtils::isValid(coordinate) && !Is::iPad()) {
        m_mapEntry = MapEntry(m_dataSource->summarySubTitle(), QString(), coordinate, nullptr);
        m_miniMapEntry = MapEntry(QString(), QString(), coordinate, nullptr);
    } else if (m_mapView) {
        removeSection(m_mapView);
    }
}

void DetailsScrollView::refreshInfoLabel() {
    const QString infoText = m_dataSource->infoText();
    m_infoLabel->setText(infoText);
    if (infoText.isEmpty())
        removeSection(m_infoLabel);
}

void DetailsScrollView::refreshProfileView() {
    const QString url = m_dataSource->profileImageUrl();
    // The profile picture is shown only on tablets, and only when its address is not empty.
    if (Is::iPad() && !url.isEmpty())
        m_profileView->loadNonHighResImageFromUrl(url);
    else
        removeSection(m_profileView);
}

void DetailsScrollView::refreshPhotoView() {
    const std::optional<PhotoAlbum> album = m_dataSource->photoAlbum();
    if (!album) {
        removeSection(m_photoView);
        return;
    }
    m_photoView->loadNonHighResImageFromUrl(album->thumbnailUrl);
    // The "tap to show" hint is visible only for albums with more than one photo.
    m_photoShowMoreLabel->setHidden(!album->hasMultiplePhotos());
}

void DetailsScrollView::refreshVideoView() {
    const std::optional<Video> video = m_dataSource->videoDetails();
    // Video is shown only on tablets; elsewhere the section is dropped even when the data source
    // has a video.
    if (Is::iPad() && video) {
        m_videoView->configureWithVideoDetails(*video, m_dataSource->eventEntryId());
        DesignElements::configureGuiGroupBorderForView(m_videoView);
    } else {
        removeSection(m_videoView);
    }
}

void DetailsScrollView::removeSection(ui::View* section) {
    // Walks up from the section to its ancestor directly under the content view: its zero-inset
    // wrapper, which for boxed sections also holds the box. Deleting that ancestor nulls its
    // QPointer in m_wrappedViews.
    ui::View* outermost = section;
    while (outermost && outermost->superview() != m_contentView)
        outermost = outermost->superview();
    if (outermost) {
        outermost->removeFromSuperview();
        delete outermost;
    }
}

QList<ui::View*> DetailsScrollView::shownSections() const {
    QList<ui::View*> sections;
    // Wrappers deleted by removeSection read null here and are skipped, so only the surviving
    // sections are laid out.
    for (const QPointer<WrapperView>& wrapper : m_wrappedViews) {
        if (wrapper)
            sections.append(wrapper);
    }
    return sections;
}

void DetailsScrollView::layoutSubviews() {
    const QList<ui::View*> sections = shownSections();
    // The summary goes on top as a header, and the surviving sections follow in content order. The
    // column count depends only on whether m_columnsType equals kOneColumn.
    LayoutUtils::layoutVerticallyScrollView(m_scrollView, m_contentView,
                                            m_columnsType == kOneColumn ? LayoutUtils::Columns::One
                                                                        : LayoutUtils::Columns::Two,
                                            {m_summaryView}, sections, {});
    DesignElements::configureShadowForViews(m_contentView->subviews(), {m_summaryView});
    // The trigger view follows the map's frame, and the mini map entry is shown again on every
    // layout.
    if (m_mapView) {
        m_triggerView->setFrame(m_mapView->frame());
        if (m_miniMapEntry)
            m_manager->displayEntryInMiniMap(*m_miniMapEntry);
    }
}

void DetailsScrollView::mapViewTapped() {
    // m_mapEntry is set whenever the map section survived reloadData. The event id is empty when
    // there is no data source.
    ClientEventUtils::pushMapControllerWithEntry(m_mapEntry,
                                                 m_dataSource ? m_dataSource->eventEntryId() : QString());
}

void DetailsScrollView::photoTapped() {
    // The album is fetched again from the data source on each tap; without a data source or an
    // album the tap does nothing.
    const std::optional<PhotoAlbum> album = m_dataSource ? m_dataSource->photoAlbum() : std::nullopt;
    if (!album)
        return;
    AppDelegate::appDelegate()->presentModalController(new PhotoController(*album));
}

void DetailsScrollView::startAnimateSpinner() {
    m_spinner->startAnimating();
    m_scrollView->setHidden(true);
}

void DetailsScrollView::stopAnimateSpinner() {
    m_spinner->stopAnimating();
    m_scrollView->setHidden(false);
    // Shows the scroll view again fully transparent, then fades it in over 0.2 seconds.
    m_scrollView->setAlpha(0);
    ui::Animation::animate(kSpinnerFadeSeconds, [this] { m_scrollView->setAlpha(1); });
}
