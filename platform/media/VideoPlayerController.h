#pragma once

// The full-screen video screen: plays one address as soon as it can, on black, with a close
// button. Tells of the end of the video (played to the end, failed, or closed by the user) once.
// GUI thread only; the controller owns its media player and audio output.

#include <QUrl>

#include "platform/ui/ViewController.h"

class QAudioOutput;
class QMediaPlayer;
class QVideoWidget;

namespace ui {
class Button;
}

namespace media {

class VideoPlayerController : public ui::ViewController {
    Q_OBJECT

public:
    explicit VideoPlayerController(const QUrl& url);

    QMediaPlayer* mediaPlayer() const { return m_player; }
    ui::Button* closeButton() const { return m_closeButton; }

    void viewDidLoad() override;
    void viewDidLayoutSubviews() override;

signals:
    void finished();

private:
    void configureCloseButton();
    void finish();

    QMediaPlayer* m_player;
    QAudioOutput* m_audioOutput;
    QVideoWidget* m_videoWidget = nullptr;
    ui::Button* m_closeButton = nullptr;
    bool m_finished = false;
};

} // namespace media
