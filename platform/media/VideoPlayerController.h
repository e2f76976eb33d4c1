#pragma once

// The full-screen video screen: plays one address as soon as it can, on black, with a close
// button. When the video cannot be played (this machine lacks what playback needs, or the player
// fails on the video) the screen shows why in place of the video until the user closes it. Tells
// of the end of the video (played to the end or closed by the user) once.
// GUI thread only; the controller owns its media player and audio output.

#include <QMediaPlayer>
#include <QUrl>

#include "platform/ui/ViewController.h"

class QAudioOutput;
class QVideoWidget;

namespace ui {
class Button;
class Label;
} // namespace ui

namespace media {

class VideoPlayerController : public ui::ViewController {
    Q_OBJECT

public:
    explicit VideoPlayerController(const QUrl& url);

    QUrl url() const { return m_url; }
    // nullptr when this machine cannot play videos.
    QMediaPlayer* mediaPlayer() const { return m_player; }
    ui::Button* closeButton() const { return m_closeButton; }
    // Hidden until the video fails; then it tells why.
    ui::Label* errorLabel() const { return m_errorLabel; }

    void viewDidLoad() override;
    void viewDidLayoutSubviews() override;

signals:
    void finished();

private:
    void createPlayer();
    void configureErrorLabel();
    void configureCloseButton();
    void showError(const QString& text);
    void finish();

    QUrl m_url;
    QMediaPlayer* m_player = nullptr;
    QAudioOutput* m_audioOutput = nullptr;
    QVideoWidget* m_videoWidget = nullptr;
    ui::Label* m_errorLabel = nullptr;
    ui::Button* m_closeButton = nullptr;
    QString m_errorText;
    bool m_finished = false;
};

} // namespace media
