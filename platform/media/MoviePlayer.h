#pragma once

// Plays one video address full screen over a screen and says when the video has ended, by the
// end of playback or by the user leaving it. Only http and https addresses are played; a new
// video replaces the one before. GUI thread only.

#include <QObject>
#include <QUrl>

namespace ui {
class ViewController;
}

namespace media {

class MoviePlayer : public QObject {
    Q_OBJECT

public:
    static bool isPlayable(const QUrl& url);

    // Starts the video over the screen and answers true; refuses a missing screen or an address
    // that is not http or https.
    bool play(const QUrl& url, ui::ViewController* over);
    // Stops the video and leaves full screen.
    virtual void close() = 0;

signals:
    void finished();

protected:
    virtual void start(const QUrl& url, ui::ViewController* over) = 0;
};

} // namespace media
