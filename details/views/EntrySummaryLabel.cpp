/*
 * Builds the summary header from a registered interface builder: four text labels stacked on the
 * left and two image views with fixed frames on the right. reloadData fills each label from the
 * data source and hides those with empty text. It then loads the profile picture or, only when
 * there is none, the logo. Layout and sizeThatFits share one measuring pass over the visible
 * subviews, keyed by tags, which are the subview indices set on awake.
 */
#include "EntrySummaryLabel.h"

#include <algorithm>

#include "app/style/FontFactory.h"
#include "client/images/ImageView.h"
#include "details/actions/ClientEventUtils.h"
#include "lib/QVColor.h"
#include "lib/QVString.h"
#include "lib/QVView.h"
#include "platform/ui/Label.h"
#include "platform/ui/NibRegistry.h"

namespace {

constexpr double kWidth = 320;
constexpr double kTextX = 10;
constexpr double kTextWidth = 210;
constexpr double kHeightExtra = 3;
constexpr double kTitleDrop = 3;
const QRectF kSummaryLogoFrame{230, 8, 80, 50};
const QRectF kProfileFrame{230, 8, 80, 80};

ui::Label* summaryLine(const QFont& font, const QColor& color, double y) {
    auto* label = new ui::Label(QRectF(kTextX, y, kTextWidth, 20));
    label->setFont(font);
    label->setTextColor(color);
    return label;
}

} // namespace

EntrySummaryLabel* EntrySummaryLabel::loadInstanceFromNib() {
    // The function-local static registers the builder on the first call only; later loads reuse
    // that registration.
    static const bool registered = [] {
        ui::NibRegistry::registerBuilder(kNibName, [] { return buildFromInterface(); });
        return true;
    }();
    Q_UNUSED(registered);
    return qobject_cast<EntrySummaryLabel*>(QVView::loadFromNibNamed(kNibName));
}

// The interface file: four text lines on the left, the logo and the profile picture on the right.
EntrySummaryLabel* EntrySummaryLabel::buildFromInterface() {
    // The text lines start at x 10 and are 210 wide, so they end at 220, left of both pictures at
    // x 230.
    auto* summary = new EntrySummaryLabel(QRectF(0, 0, kWidth, 100));
    summary->setAutoresizingMask(ui::FlexibleWidth);
    summary->m_titleLabel =
        summaryLine(FontFactory::font_OpenSansBoldWithSize(20), QVColor::rgbColorWithRed(38, 38, 38), 0);
    // Zero lines lets a long title wrap; its height then comes from sizeThatFits during layout.
    summary->m_titleLabel->setNumberOfLines(0);
    summary->m_subTitleLabel =
        summaryLine(FontFactory::font_OpenSansRegularWithSize(15), QVColor::rgbColorWithRed(83, 83, 83), 30);
    summary->m_subSubTitleLabel =
        summaryLine(FontFactory::font_OpenSansRegularWithSize(15), QVColor::rgbColorWithRed(83, 83, 83), 50);
    summary->m_minorTitleLabel = summaryLine(FontFactory::font_OpenSansRegularWithSize(13),
                                             QVColor::rgbColorWithRed(120, 120, 120), 70);
    summary->m_logoView = new ImageView(kSummaryLogoFrame);
    summary->m_profileView = new ImageView(kProfileFrame);
    // The order of addSubview fixes the tags 0 to 5 given by tagSubViews and the top-to-bottom
    // order in which getWantedFramesFor stacks the text lines.
    for (ui::View* part :
         QList<ui::View*>{summary->m_titleLabel, summary->m_subTitleLabel, summary->m_subSubTitleLabel,
                          summary->m_minorTitleLabel, summary->m_logoView, summary->m_profileView})
        summary->addSubview(part);
    summary->awakeFromNib();
    return summary;
}

EntrySummaryLabel::EntrySummaryLabel(const QRectF& frame)
    : ui::View(frame) {}

EntrySummaryLabel* EntrySummaryLabel::awakeAfterUsingCoder() {
    // An instance without subviews is replaced, through takePlaceOf, by a freshly loaded one; an
    // instance that already has subviews is returned as it is.
    return isEmptyPlaceHolder() ? QVView::takePlaceOf(loadInstanceFromNib(), *this) : this;
}

void EntrySummaryLabel::awakeFromNib() {
    tagSubViews();
    m_logoView->setContentMode(ui::ContentMode::ScaleAspectFit);
    m_profileView->setContentMode(ui::ContentMode::ScaleAspectFit);
}

void EntrySummaryLabel::tagSubViews() {
    const QList<ui::View*> parts = subviews();
    for (int index = 0; index < parts.size(); ++index)
        parts.at(index)->setTag(index);
}

void EntrySummaryLabel::setDataSource(std::shared_ptr<EntrySummaryLabelDataSource> dataSource) {
    m_dataSource = std::move(dataSource);
}

void EntrySummaryLabel::reloadData() {
    if (!m_dataSource)
        return;
    setTextOrHideView(m_titleLabel, m_dataSource->summaryTitle());
    setTextOrHideView(m_subTitleLabel, m_dataSource->summarySubTitle());
    setTextOrHideView(m_subSubTitleLabel, m_dataSource->summarySubSubTitle());
    setTextOrHideView(m_minorTitleLabel, m_dataSource->summaryMinorTitle());
    configureProfileImage(m_dataSource->profileImageUrl());
    // When a profile picture is shown the logo is left untouched, including m_hasLogoImg.
    if (m_profileView->isHidden())
        configureAdvertisementImageFromLogo(m_dataSource->summaryLogo());
    setNeedsLayout();
}

void EntrySummaryLabel::setTextOrHideView(ui::Label* label, const QString& text) {
    // A hidden label drops out of visibleSubviews, so the lines below it move up; non-empty text
    // is stored with its surrounding whitespace trimmed.
    label->setHidden(text.isEmpty());
    label->setText(text.isEmpty() ? QString() : QVString::trimWhitespaces(text));
}

void EntrySummaryLabel::configureProfileImage(const QString& url) {
    m_profileView->setHidden(url.isEmpty());
    if (!url.isEmpty())
        m_profileView->loadNonHighResImageFromUrl(url);
}

void EntrySummaryLabel::configureAdvertisementImageFromLogo(const Logo& logo) {
    m_hasLogoImg = !logo.imageUri.isEmpty();
    if (!m_hasLogoImg)
        return;
    ClientEventUtils::LogoAction action = ClientEventUtils::makeLogoViewAction(logo);
    m_logoView->setUserInteractionEnabled(bool(action));
    m_logoView->setOnClickAction(std::move(action));
    m_logoView->loadNonHighResImageFromUrl(logo.imageUri);
}

bool EntrySummaryLabel::titleCanUseFullWidth() const {
    // Text may use full width only without a loaded logo and without a profile URL; with no data
    // source only the logo flag counts.
    return !m_hasLogoImg && (!m_dataSource || m_dataSource->profileImageUrl().isEmpty());
}

QList<ui::View*> EntrySummaryLabel::visibleSubviews() const {
    QList<ui::View*> visible;
    for (ui::View* part : subviews()) {
        if (!part->isHidden())
            visible.append(part);
    }
    return visible;
}

QHash<int, QSizeF> EntrySummaryLabel::getWantedSizesFor(const QList<ui::View*>& views) const {
    QHash<int, QSizeF> sizes;
    for (const ui::View* view : views) {
        // Each view asks for its size at its current frame size, plus 3 points, so a label wanting
        // 18 gets 21. The map is keyed by tag, so tags must be distinct.
        QSizeF size = view->sizeThatFits(view->frame().size());
        size.rheight() += kHeightExtra;
        sizes.insert(view->tag(), size);
    }
    return sizes;
}

QHash<int, QRectF> EntrySummaryLabel::getWantedFramesFor(const QList<ui::View*>& views,
                                                         const QHash<int, QSizeF>& sizes) const {
    QHash<int, QRectF> frames;
    double y = 0;
    for (const ui::View* view : views) {
        // The image views keep their interface frames and do not advance y, so the text column
        // stacks on its own.
        if (view == m_logoView || view == m_profileView) {
            frames.insert(view->tag(), view->frame());
            continue;
        }
        // Only the title starts 3 points lower. For example, a title of 24 plus 3 spans 3 to 30,
        // and the next visible line starts at 30.
        const double top = view == m_titleLabel ? y + kTitleDrop : y;
        // Without a picture on the right every text line may reach the summary's right edge, so a
        // line that fits there is not truncated.
        const double width =
            titleCanUseFullWidth() ? frame().width() - view->frame().x() : view->frame().width();
        const QRectF placed(view->frame().x(), top, width, sizes.value(view->tag()).height());
        frames.insert(view->tag(), placed);
        y = placed.bottom();
    }
    return frames;
}

void EntrySummaryLabel::layoutSubviews() {
    const QList<ui::View*> views = visibleSubviews();
    const QHash<int, QRectF> frames = getWantedFramesFor(views, getWantedSizesFor(views));
    for (ui::View* view : views)
        view->setFrame(frames.value(view->tag()));
}

// The argument is ignored. The width is the largest right edge: with full-width text it equals the
// frame width, and otherwise the pictures give 230 + 80 = 310.
QSizeF EntrySummaryLabel::sizeThatFits(const QSizeF& /*size*/) const {
    const QList<ui::View*> views = visibleSubviews();
    double right = 0;
    double bottom = 0;
    for (const QRectF& placed : getWantedFramesFor(views, getWantedSizesFor(views))) {
        right = std::max(right, placed.right());
        bottom = std::max(bottom, placed.bottom());
    }
    return {right, bottom};
}
