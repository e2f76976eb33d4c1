/*
 * Shows a video's thumbnail filling the view with a play image centred on it; a tap anywhere on
 * the view hands the stored address and entry id to the shared VideoUtils, which plays it.
 * configureWithVideoDetails stores them and loads the thumbnail.
 */
#include "VideoView.h"

#include "client/images/ImageView.h"
#include "client/model/Video.h"
#include "details/media/VideoUtils.h"
#include "platform/ui/TapGestureRecognizer.h"

namespace {
const QString kPlayImageName = QStringLiteral("button_video_play.png");
} // namespace

VideoView::VideoView(const QRectF& frame)
    : ui::View(frame)
    , m_thumbnailView(new ImageView(bounds()))
    , m_playButton(new ui::ImageView(ui::Image::named(kPlayImageName))) {
    // The margins stay: from an empty frame, flexible margins would take half of what the view grows.
    m_thumbnailView->setAutoresizingMask(ui::FlexibleWidth | ui::FlexibleHeight);
    addSubview(m_thumbnailView);
    // The tap is on the whole view, not only on the play image.
    addGestureRecognizer(new ui::TapGestureRecognizer([this] { videoTapped(); }));
    m_playButton->sizeToFit();
    addSubview(m_playButton);
    // Called again here because the base constructor's setFrame does not reach this override, so
    // the play image would not be centred.
    setFrame(frame);
}

void VideoView::configureWithVideoDetails(const Video& video, const QString& entryId) {
    m_entryId = entryId;
    m_videoUri = video.videoUri;
    m_thumbnailView->loadNonHighResImageFromUrl(video.thumbnailUri);
}

void VideoView::setFrame(const QRectF& frame) {
    ui::View::setFrame(frame);
    // After the base resize, the autoresizing thumbnail has its new frame, and the play image is
    // centred on it.
    m_playButton->setCenter(m_thumbnailView->frame().center());
}

void VideoView::videoTapped() {
    VideoUtils::sharedInstance().showVideoUrl(m_videoUri, m_entryId);
}
