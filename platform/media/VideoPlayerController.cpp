/*
 * Builds a full-screen player screen around a Qt media player. The constructor makes the player
 * only when playback support gives no reason against it. viewDidLoad adds a video widget, the
 * error label and the close button, then either plays or shows the kept reason; it plays only
 * while the error text is still empty. Player errors end in showError, which keeps the text and
 * stops playback. Reaching the end of the media or tapping close ends in finish, which stops
 * playback and emits finished at most once.
 */
#include "VideoPlayerController.h"

#include <QAudioOutput>
#include <QVideoWidget>

#include "PlaybackSupport.h"
#include "platform/foundation/Strings.h"
#include "platform/ui/Button.h"
#include "platform/ui/Fonts.h"
#include "platform/ui/Label.h"
#include "platform/ui/View.h"

namespace media {

namespace {
constexpr qreal kCloseButtonMargin = 10;
constexpr QSizeF kCloseButtonSize{80, 36};
constexpr qreal kErrorMargin = 20;
constexpr qreal kErrorFontSize = 16;
} // namespace

VideoPlayerController::VideoPlayerController(const QUrl& url)
    : m_url(url)
    , m_errorText(PlaybackSupport::unavailableReason()) {
    // Qt's player crashes on a machine without the media elements it is made of.
    if (m_errorText.isEmpty())
        createPlayer();
}

// The player and the audio output are parented to this controller, so they go with it; the source
// is set now, but playback waits for viewDidLoad.
void VideoPlayerController::createPlayer() {
    m_player = new QMediaPlayer(this);
    m_audioOutput = new QAudioOutput(this);
    m_player->setAudioOutput(m_audioOutput);
    m_player->setSource(m_url);
    connect(m_player, &QMediaPlayer::mediaStatusChanged, this, [this](QMediaPlayer::MediaStatus status) {
        if (status == QMediaPlayer::EndOfMedia)
            finish();
    });
    connect(m_player, &QMediaPlayer::errorOccurred, this,
            [this](QMediaPlayer::Error, const QString& errorString) { showError(errorString); });
}

void VideoPlayerController::viewDidLoad() {
    view()->setBackgroundColor(Qt::black);
    if (m_player) {
        // Made only when there is a player; without one the view stays black behind the error
        // label.
        m_videoWidget = new QVideoWidget(view());
        m_player->setVideoOutput(m_videoWidget);
    }
    configureErrorLabel();
    configureCloseButton();
    if (m_errorText.isEmpty())
        m_player->play();
    else
        showError(m_errorText);
}

void VideoPlayerController::configureErrorLabel() {
    m_errorLabel = new ui::Label;
    m_errorLabel->setFont(ui::Fonts::font(ui::Fonts::Weight::Regular, kErrorFontSize));
    m_errorLabel->setTextColor(Qt::white);
    m_errorLabel->setTextAlignment(Qt::AlignHCenter);
    m_errorLabel->setNumberOfLines(0);
    m_errorLabel->setLineBreakMode(ui::LineBreakMode::WordWrap);
    m_errorLabel->setHidden(true);
    view()->addSubview(m_errorLabel);
}

void VideoPlayerController::configureCloseButton() {
    m_closeButton = new ui::Button(QRectF(QPointF(kCloseButtonMargin, kCloseButtonMargin), kCloseButtonSize));
    m_closeButton->setTitle(foundation::Strings::localized(QStringLiteral("Close")));
    m_closeButton->setTitleColor(Qt::white);
    m_closeButton->addTarget(ui::Control::Event::TouchUpInside, this, [this] { finish(); });
    view()->addSubview(m_closeButton);
}

void VideoPlayerController::viewDidLayoutSubviews() {
    if (m_videoWidget)
        m_videoWidget->setGeometry(view()->rect());
    m_errorLabel->setFrame(
        view()->bounds().adjusted(kErrorMargin, kErrorMargin, -kErrorMargin, -kErrorMargin));
    // Raised after the layout so the close button stays above the video widget and the label,
    // which were added before it.
    m_closeButton->raise();
}

// The video stops and its error stays on the screen until the user closes it.
void VideoPlayerController::showError(const QString& text) {
    m_errorText = text;
    if (m_player)
        m_player->stop();
    // Before the view loads there is no label yet; viewDidLoad shows the kept text instead of
    // playing.
    if (!isViewLoaded())
        return;
    if (m_videoWidget)
        m_videoWidget->hide();
    m_errorLabel->setText(text);
    m_errorLabel->setHidden(false);
}

// Playback stops here; the one who presented the screen takes it away.
void VideoPlayerController::finish() {
    if (m_finished)
        return;
    m_finished = true;
    if (m_player)
        m_player->stop();
    emit finished();
}

} // namespace media
