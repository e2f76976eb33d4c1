#pragma once

// The video section of the tablet details page: the video's thumbnail with a play symbol on top;
// a tap plays the video full screen. GUI thread only; the view owns its subviews.

#include "platform/ui/View.h"

struct Video;
class ImageView;

namespace ui {
class ImageView;
}

class VideoView : public ui::View {
    Q_OBJECT

public:
    explicit VideoView(const QRectF& frame = {});

    void configureWithVideoDetails(const Video& video, const QString& entryId);
    void videoTapped();
    void setFrame(const QRectF& frame) override;

    ImageView* thumbnailView() const { return m_thumbnailView; }
    ui::ImageView* playButton() const { return m_playButton; }
    QString videoUri() const { return m_videoUri; }

private:
    ImageView* m_thumbnailView;
    ui::ImageView* m_playButton;
    QString m_videoUri;
    QString m_entryId;
};
