/*
 * Base video screen: sets up the black view, an error label and a close button tied to Escape, and
 * leaves the video itself to subclasses through videoOutput and stopVideo. A non-empty reason at
 * construction marks the screen failed, logs the reason and keeps a localized error text, which
 * viewDidLoad then shows. Later errors go through showError, which ignores any that come after the
 * screen has ended; finish stops the video and emits finished once.
 */
#include "VideoScreen.h"

#include "platform/foundation/Log.h"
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

VideoScreen::VideoScreen(const QUrl& url, const QString& unavailableReason)
    : m_url(url)
    , m_failed(!unavailableReason.isEmpty()) {
    if (!m_failed)
        return;
    foundation::Log::debug(QStringLiteral("No video can be played: %1").arg(unavailableReason));
    m_errorText = foundation::Strings::localized("VideoErrorUnavailable");
}

void VideoScreen::viewDidLoad() {
    view()->setBackgroundColor(Qt::black);
    configureErrorLabel();
    configureCloseButton();
    if (!canPlay())
        showErrorText();
}

void VideoScreen::configureErrorLabel() {
    m_errorLabel = new ui::Label;
    m_errorLabel->setFont(ui::Fonts::font(ui::Fonts::Weight::Regular, kErrorFontSize));
    m_errorLabel->setTextColor(Qt::white);
    m_errorLabel->setTextAlignment(Qt::AlignHCenter);
    m_errorLabel->setNumberOfLines(0);
    m_errorLabel->setLineBreakMode(ui::LineBreakMode::WordWrap);
    m_errorLabel->setHidden(true);
    view()->addSubview(m_errorLabel);
}

void VideoScreen::configureCloseButton() {
    m_closeButton = new ui::Button(QRectF(QPointF(kCloseButtonMargin, kCloseButtonMargin), kCloseButtonSize));
    m_closeButton->setTitle(foundation::Strings::localized(QStringLiteral("Close")));
    m_closeButton->setTitleColor(Qt::white);
    m_closeButton->setKeyEquivalent(Qt::Key_Escape);
    m_closeButton->addTarget(ui::Control::Event::TouchUpInside, this, [this] { finish(); });
    view()->addSubview(m_closeButton);
}

void VideoScreen::viewDidLayoutSubviews() {
    // A subclass's video fills the whole view; this screen alone has no output and skips this
    // step.
    if (QWidget* output = videoOutput())
        output->setGeometry(view()->rect());
    m_errorLabel->setFrame(
        view()->bounds().adjusted(kErrorMargin, kErrorMargin, -kErrorMargin, -kErrorMargin));
    // Raised last so the video output cannot cover the button.
    m_closeButton->raise();
}

void VideoScreen::showError(const QString& text) {
    if (hasEnded())
        return;
    m_failed = true;
    m_errorText = text;
    stopVideo();
    // Before the view loads the label does not exist yet; viewDidLoad shows the kept text because
    // canPlay is false by then.
    if (isViewLoaded())
        showErrorText();
}

void VideoScreen::showErrorText() {
    if (QWidget* output = videoOutput())
        output->hide();
    m_errorLabel->setText(m_errorText);
    m_errorLabel->setHidden(false);
}

void VideoScreen::finish() {
    if (m_finished)
        return;
    m_finished = true;
    stopVideo();
    emit finished();
}

} // namespace media
