#pragma once

// Shows the frames that reach its video sink, as large as fits with the video's proportions, on
// black. It paints as every other widget does, so the views in front of it stay in sight (Qt's video
// widget is a window of its own, which covers them). GUI thread only; owns its sink.

#include <QVideoFrame>
#include <QWidget>

class QVideoSink;

namespace media {

class VideoFrameView final : public QWidget {
    Q_OBJECT

public:
    explicit VideoFrameView(QWidget* parent = nullptr);
    ~VideoFrameView() override;

    QVideoSink* videoSink() const { return m_sink; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void showFrame(const QVideoFrame& frame);

    QVideoSink* m_sink = nullptr;
    QVideoFrame m_frame;
};

} // namespace media
