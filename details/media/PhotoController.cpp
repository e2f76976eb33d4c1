/*
 * Shows an album's photos full screen, one page per photo placed side by side in a paging scroll
 * view, each page with a title bar across its top, plus a close button and a page indicator over
 * them. viewDidLoad builds and configures these views, viewWillAppear adds the photo pages the
 * first time only, viewDidAppear attaches a tap that fades the overlay views in, and
 * viewDidLayoutSubviews keeps the shown photo when the width changes. Scrolling sets the
 * indicator's current page, and a change made on the indicator scrolls to that page. m_fadeViews
 * gathers every overlay view that the tap fades in.
 */
#include "PhotoController.h"

#include <QFontMetricsF>

#include "app/style/FontFactory.h"
#include "client/config/Is.h"
#include "client/images/ImageView.h"
#include "platform/foundation/Strings.h"
#include "platform/ui/Animation.h"
#include "platform/ui/Application.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/PageControl.h"
#include "platform/ui/TapGestureRecognizer.h"

namespace {
// Grey at 200 of 255 opacity, used for the title bars and handed to the page indicator as a tint.
const QColor kViewBackgroundColor(48, 48, 48, 200);
// Only the height of this line matters: its single-line height sets the title height.
const QString kTitleMeasureText = QStringLiteral("Dummy text to measure font height");
// Title height is the measured line height times this; a 24-point line gives a 36-point bar.
constexpr qreal kTitleHeightFactor = 1.5;
constexpr qreal kPhotoTitleFontSize = 18;
// The title label is inset by this width on both sides so it never runs under the close button.
constexpr qreal kExitButtonWidth = 80;
constexpr double kFadeInSeconds = 0.4;
constexpr unsigned kHorizontallyFlexible =
    ui::FlexibleLeftMargin | ui::FlexibleWidth | ui::FlexibleRightMargin;
constexpr unsigned kFullyFlexible = kHorizontallyFlexible | ui::FlexibleHeight;
} // namespace

PhotoController::PhotoController(PhotoAlbum photoAlbum)
    : m_photoAlbum(std::move(photoAlbum)) {}

void PhotoController::viewDidLoad() {
    BaseController::viewDidLoad();
    // Set before configurePageControl, which reads it as a tint, and before addImageTitle colours
    // the bars with it.
    m_viewBackgroundColor = kViewBackgroundColor;
    makeViews();
    configureExitButton();
    configurePageControl();
    // Makes scrollViewDidScroll run, which keeps the page indicator in step with the scroll
    // position.
    m_scrollView->setDelegate(this);
}

// The scroll view fills the screen, black around the photos; the close button sits top left, the page
// indicator at the bottom.
void PhotoController::makeViews() {
    const QRectF bounds = view()->bounds();
    m_scrollView = new ui::ScrollView(bounds);
    m_scrollView->setAutoresizingMask(ui::FlexibleWidth | ui::FlexibleHeight);
    m_scrollView->setBackgroundColor(Qt::black);
    view()->addSubview(m_scrollView);
    // Its height starts at zero; configureExitButton gives it the title height.
    m_exitButton = new ui::Button(QRectF(0, 0, kExitButtonWidth, 0));
    view()->addSubview(m_exitButton);
    m_pageControl = new ui::PageControl;
    view()->addSubview(m_pageControl);
    // A tap on the indicator changes its current page, and onPageChanged scrolls there.
    m_pageControl->addTarget(ui::Control::Event::ValueChanged, this, [this] { onPageChanged(); });
}

void PhotoController::configureExitButton() {
    m_exitButton->setTitle(foundation::Strings::localized(QStringLiteral("Close")));
    QRectF frame = m_exitButton->frame();
    // The button is as tall as a title bar, so it lines up with the bar of the first page.
    frame.setHeight(getTitleHeight());
    m_exitButton->setFrame(frame);
    m_exitButton->titleLabel()->setFont(FontFactory::font_OpenSansBoldWithSize(kPhotoTitleFontSize));
    m_exitButton->addTarget(ui::Control::Event::TouchUpInside, this, [this] { onExitTouched(); });
    // The close button fades with the title bars and the indicator.
    m_fadeViews.append(m_exitButton);
}

void PhotoController::configurePageControl() {
    m_pageControl->setNumberOfPages(photoCount());
    m_pageControl->setPageIndicatorTintColors(m_viewBackgroundColor, Qt::white);
    const QRectF bounds = view()->bounds();
    const QSizeF size = ui::PageControl::sizeForNumberOfPages(photoCount());
    // Centred horizontally at the bottom edge: bounds 320 by 480 and an indicator of 100 by 36
    // give the origin (110, 444).
    m_pageControl->setFrame(
        QRectF(QPointF((bounds.width() - size.width()) / 2, bounds.height() - size.height()), size));
    // The flexible side and top margins keep it centred and on the bottom edge when the view
    // resizes.
    m_pageControl->setAutoresizingMask(ui::FlexibleLeftMargin | ui::FlexibleRightMargin |
                                       ui::FlexibleTopMargin);
    m_fadeViews.append(m_pageControl);
}

qreal PhotoController::getTitleHeight() {
    return QFontMetricsF(getTitleFont()).size(Qt::TextSingleLine, kTitleMeasureText).height() *
           kTitleHeightFactor;
}

QFont PhotoController::getTitleFont() {
    return FontFactory::font_OpenSansRegularWithSize(kPhotoTitleFontSize);
}

void PhotoController::viewWillAppear(bool animated) {
    BaseController::viewWillAppear(animated);
    // viewWillDisappear shows the status bar again.
    ui::Application::shared().setStatusBarHidden(true);
    // Once: the photos stay in the scroll view when the screen appears again.
    if (!m_imagesAdded) {
        addImages();
        m_imagesAdded = true;
    }
}

void PhotoController::addImages() {
    // The content must be one page wide per photo before paging and placing the pages.
    updateContentSize();
    m_scrollView->setPagingEnabled(true);
    const qreal width = m_scrollView->bounds().width();
    for (int i = 0; i < photoCount(); ++i) {
        // Page i starts i widths from the left: at width 320 the third photo (i = 2) starts at
        // 640.
        const qreal posX = i * width;
        addImageViewWithUrl(m_photoAlbum.imageUrls.at(i), posX);
        // There may be fewer titles than addresses; value() then returns an empty title instead of
        // reading past the list.
        addImageTitle(m_photoAlbum.imageTitles.value(i), posX);
    }
}

void PhotoController::addImageViewWithUrl(const QString& url, qreal posX) {
    auto* imageView = new ImageView(makeFullSizeFrameAtX(posX));
    imageView->setAutoresizingMask(kFullyFlexible);
    imageView->setCacheWriteEnabled(false);
    imageView->setLoadingIndicatorStyle(ui::ActivityIndicator::Style::WhiteLarge);
    imageView->setContentMode(ui::ContentMode::ScaleAspectFit);
    imageView->loadNonHighResImageFromUrl(url);
    m_scrollView->addSubview(imageView);
}

// A bar across the page with the title centred between the close button's margins.
void PhotoController::addImageTitle(const QString& title, qreal posX) {
    const qreal width = m_scrollView->bounds().width();
    const qreal height = getTitleHeight();
    auto* bar = new ui::View(QRectF(posX, 0, width, height));
    bar->setAutoresizingMask(kHorizontallyFlexible);
    bar->setBackgroundColor(m_viewBackgroundColor);
    const qreal exitWidth = m_exitButton->frame().width();
    // At width 320 and a close button 80 wide, the label is 160 wide and starts 80 into the page.
    auto* label = new ui::Label(QRectF(posX + exitWidth, 0, width - 2 * exitWidth, height));
    label->setAutoresizingMask(kHorizontallyFlexible);
    label->setFont(getTitleFont());
    label->setText(title);
    label->setLineBreakMode(ui::LineBreakMode::TruncateTail);
    label->setTextAlignment(Qt::AlignCenter);
    label->setTextColor(Qt::white);
    label->setBackgroundColor(Qt::transparent);
    // The bar is added first so the label lies over it.
    m_scrollView->addSubview(bar);
    m_scrollView->addSubview(label);
    m_fadeViews.append(bar);
    m_fadeViews.append(label);
}

QRectF PhotoController::makeFullSizeFrameAtX(qreal posX) const {
    const QRectF bounds = m_scrollView->bounds();
    return QRectF(posX, 0, bounds.width(), bounds.height());
}

void PhotoController::viewDidAppear(bool animated) {
    BaseController::viewDidAppear(animated);
    // A new recognizer on each appearance; viewWillDisappear takes it off again.
    m_tapRecognizer = new ui::TapGestureRecognizer([this] { toggleFadeButtons(); });
    // The tap is also passed on to the scroll view, so scrolling and paging still work.
    m_tapRecognizer->setCancelsTouchesInView(false);
    m_scrollView->addGestureRecognizer(m_tapRecognizer);
}

void PhotoController::viewWillDisappear(bool animated) {
    // The guarded pointer is null when no recognizer was made yet or it was destroyed.
    if (m_tapRecognizer)
        m_scrollView->removeGestureRecognizer(m_tapRecognizer);
    ui::Application::shared().setStatusBarHidden(false);
    BaseController::viewWillDisappear(animated);
}

// A new width (the device turned) keeps the photo that was shown.
void PhotoController::viewDidLayoutSubviews() {
    BaseController::viewDidLayoutSubviews();
    const qreal width = m_scrollView->bounds().width();
    // m_laidOutWidth starts at zero, so the first layout with a real width always goes on.
    if (width == m_laidOutWidth)
        return;
    m_laidOutWidth = width;
    updateContentSize();
    // Page 2 at a new width of 480 scrolls to 960, so the same photo stays in view.
    m_scrollView->setContentOffset(QPointF(m_pageControl->currentPage() * width, 0));
}

void PhotoController::updateContentSize() {
    const QSizeF size = m_scrollView->bounds().size();
    m_scrollView->setContentSize(QSizeF(size.width() * photoCount(), size.height()));
}

bool PhotoController::shouldAutorotateToInterfaceOrientation(ui::InterfaceOrientation orientation) const {
    // Phones always turn with the device; elsewhere the base controller decides.
    return Is::iPhone() || BaseController::shouldAutorotateToInterfaceOrientation(orientation);
}

void PhotoController::scrollViewDidScroll(ui::ScrollView* scrollView) {
    const qreal width = scrollView->bounds().width();
    // A zero width would divide by zero below.
    if (width <= 0)
        return;
    // Adding half a width rounds to the nearest page: at width 320, offset 500 gives 660 / 320 =
    // 2, offset 470 gives 630 / 320 = 1, and a bounce to -200 gives -40 / 320, which truncates to
    // 0.
    const int page = int((width * 0.5 + scrollView->contentOffset().x()) / width);
    // Caps the page when the scroll bounces past the last photo.
    m_pageControl->setCurrentPage(qMin(page, photoCount() - 1));
}

void PhotoController::onPageChanged() {
    pageToIndex(m_pageControl->currentPage());
}

void PhotoController::pageToIndex(int index) {
    if (index < 0 || index >= photoCount())
        return;
    // Animated scrolling; scrollViewDidScroll then sets the indicator to the same page.
    m_scrollView->setContentOffset(QPointF(index * m_scrollView->bounds().width(), 0), true);
}

void PhotoController::toggleFadeButtons() {
    // It only fades the views in; nothing here fades them out.
    fadeInButtons();
}

void PhotoController::fadeInButtons() {
    // The first view stands for all of them: when it is fully opaque nothing is animated; an empty
    // list does nothing.
    if (m_fadeViews.isEmpty() || m_fadeViews.first()->alpha() >= 1)
        return;
    ui::Animation::animate(kFadeInSeconds, [this] {
        for (ui::View* view : std::as_const(m_fadeViews))
            view->setAlpha(1);
    });
}

void PhotoController::onExitTouched() {
    // Animated; viewWillDisappear then shows the status bar again.
    dismissViewController(true);
}
