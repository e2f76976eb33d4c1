#include "VideoPlayerController.h"

#include <QAudioOutput>
#include <QMediaPlayer>
#include <QVideoWidget>

#include "platform/foundation/Strings.h"
#include "platform/ui/Button.h"
#include "platform/ui/View.h"

namespace media {

namespace {
constexpr qreal kCloseButtonMargin = 10;
constexpr QSizeF kCloseButtonSize{80, 36};
} // namespace

VideoPlayerController::VideoPlayerController(const QUrl& url)
    : m_player(new QMediaPlayer(this))
    , m_audioOutput(new QAudioOutput(this)) {
    m_player->setAudioOutput(m_audioOutput);
    m_player->setSource(url);
    connect(m_player, &QMediaPlayer::mediaStatusChanged, this, [this](QMediaPlayer::MediaStatus status) {
        if (status == QMediaPlayer::EndOfMedia)
            finish();
    });
    connect(m_player, &QMediaPlayer::errorOccurred, this, &VideoPlayerController::finish);
}

void VideoPlayerController::viewDidLoad() {
    view()->setBackgroundColor(Qt::black);
    m_videoWidget = new QVideoWidget(view());
    m_player->setVideoOutput(m_videoWidget);
    configureCloseButton();
    m_player->play();
}

void VideoPlayerController::configureCloseButton() {
    m_closeButton = new ui::Button(QRectF(QPointF(kCloseButtonMargin, kCloseButtonMargin), kCloseButtonSize));
    m_closeButton->setTitle(foundation::Strings::localized(QStringLiteral("Close")));
    m_closeButton->setTitleColor(Qt::white);
    m_closeButton->addTarget(ui::Control::Event::TouchUpInside, this, [this] { finish(); });
    view()->addSubview(m_closeButton);
}

void VideoPlayerController::viewDidLayoutSubviews() {
    m_videoWidget->setGeometry(view()->rect());
    m_closeButton->raise();
}

// Playback stops here; the one who presented the screen takes it away.
void VideoPlayerController::finish() {
    if (m_finished)
        return;
    m_finished = true;
    m_player->stop();
    emit finished();
}

} // namespace media
