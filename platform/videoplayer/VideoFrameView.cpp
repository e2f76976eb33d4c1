#include "VideoFrameView.h"

#include <QPainter>
#include <QVideoSink>

namespace media {

VideoFrameView::VideoFrameView(QWidget* parent)
    : QWidget(parent)
    , m_sink(new QVideoSink(this)) {
    connect(m_sink, &QVideoSink::videoFrameChanged, this, &VideoFrameView::showFrame);
}

// The sink goes with the widget's children, once this part of the view has gone; the last frame it
// is handed then must not reach it.
VideoFrameView::~VideoFrameView() {
    disconnect(m_sink, nullptr, this, nullptr);
}

void VideoFrameView::showFrame(const QVideoFrame& frame) {
    m_frame = frame;
    update();
}

void VideoFrameView::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    m_frame.paint(&painter, rect(), {.backgroundColor = Qt::black, .aspectRatioMode = Qt::KeepAspectRatio});
}

} // namespace media
