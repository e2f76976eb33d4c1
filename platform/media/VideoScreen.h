#pragma once

// The full-screen video screen, on black with a close button (Escape taps it): the video player
// module's screen plays the video on it. This screen alone says that no video can be played (the player
// module could not be loaded) until the user closes it. Tells of the end of the video (played to the end or
// closed by the user) once. GUI thread only.

#include <QUrl>

#include "platform/ui/ViewController.h"

namespace ui {
class Button;
class Label;
} // namespace ui

namespace media {

class VideoScreen : public ui::ViewController {
    Q_OBJECT

public:
    // An empty reason is for a screen that plays the video; any other goes to the log, and the screen
    // says in Norwegian that no video can be played here.
    VideoScreen(const QUrl& url, const QString& unavailableReason);

    QUrl url() const { return m_url; }
    ui::Button* closeButton() const { return m_closeButton; }
    // Hidden until the video fails; then it tells why.
    ui::Label* errorLabel() const { return m_errorLabel; }

    void viewDidLoad() override;
    void viewDidLayoutSubviews() override;

signals:
    void finished();

protected:
    bool canPlay() const { return !m_failed; }
    // Closed by the user or stopped by an error.
    bool hasEnded() const { return m_finished || m_failed; }
    // The video stops and its error stays on the screen until the user closes it. Once the video has
    // ended, a later error changes nothing: the first one stays, and a closed screen shows none.
    void showError(const QString& text);
    // Playback stops here; the one who presented the screen takes it away.
    void finish();

private:
    // What plays the video, under the error text and the close button; nullptr on this screen alone.
    virtual QWidget* videoOutput() const { return nullptr; }
    virtual void stopVideo() {}

    void configureErrorLabel();
    void configureCloseButton();
    void showErrorText();

    QUrl m_url;
    QString m_errorText;
    ui::Label* m_errorLabel = nullptr;
    ui::Button* m_closeButton = nullptr;
    bool m_failed = false;
    bool m_finished = false;
};

} // namespace media
