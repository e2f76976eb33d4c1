/*
 * Shows a modal alert covering its host: a dimmed backdrop holding a panel with a title, a
 * message, buttons and a focus ring. showInView() adds the dialog, fades it in and filters the
 * window's key events so the dialog answers keys. A tap or key on a button dismisses the dialog
 * with a fade, stops the filtering, deletes the view afterwards and calls the callback with the
 * button's index. A static list holds the dialogs shown and not yet dismissed.
 */
#include "DialogView.h"

#include <QKeyEvent>
#include <QWindow>

#include "Animation.h"
#include "Button.h"
#include "Device.h"
#include "FocusRing.h"
#include "Fonts.h"
#include "Label.h"
#include "Window.h"

namespace ui {
namespace {

QList<QPointer<DialogView>>& shownList() {
    static QList<QPointer<DialogView>> dialogs;
    return dialogs;
}

// Where dialogs go while there is no window (tests): a view of the screen's size that is never shown.
View* windowlessHost() {
    // Made once, at first use, with the screen size the device has then; later size changes do not
    // resize it.
    static View* host = new View(QRectF(QPointF(0, 0), Device::current().screenSize()));
    return host;
}

} // namespace

DialogView::DialogView()
    : m_panel(new View)
    , m_titleLabel(new Label)
    , m_messageLabel(new Label)
    , m_focusRing(new FocusRing) {
    setBackgroundColor(QColor(0, 0, 0, 100));
    m_panel->setBackgroundColor(QColor(248, 248, 248));
    m_panel->setCornerRadius(7);
    m_titleLabel->setFont(Fonts::font(Fonts::Weight::Semibold, 17));
    m_titleLabel->setTextAlignment(Qt::AlignHCenter);
    m_titleLabel->setNumberOfLines(0);
    m_messageLabel->setFont(Fonts::font(Fonts::Weight::Regular, 13));
    m_messageLabel->setTextAlignment(Qt::AlignHCenter);
    m_messageLabel->setNumberOfLines(0);
    addSubview(m_panel);
    m_panel->addSubview(m_titleLabel);
    m_panel->addSubview(m_messageLabel);
    m_panel->addSubview(m_focusRing);
}

QString DialogView::title() const {
    return m_titleLabel->text();
}

void DialogView::setTitle(const QString& title) {
    m_titleLabel->setText(title);
    setNeedsLayout();
}

QString DialogView::message() const {
    return m_messageLabel->text();
}

void DialogView::setMessage(const QString& message) {
    m_messageLabel->setText(message);
    setNeedsLayout();
}

int DialogView::addButton(const QString& title) {
    auto* button = new Button;
    button->setTitle(title);
    button->setTitleColor(QColor(0, 122, 255));
    button->setTitleColor(QColor(0, 122, 255, 100), Control::Highlighted);
    button->titleLabel()->setFont(Fonts::font(Fonts::Weight::Regular, 17));
    // The index is the button's position when added and is captured by the action, so buttons keep
    // their numbers as more are added.
    const int index = int(m_buttons.size());
    button->addTarget(Control::Event::TouchUpInside, this, [this, index] { tapButton(index); });
    m_panel->addSubview(button);
    m_buttons.append(button);
    setNeedsLayout();
    return index;
}

QString DialogView::buttonTitleAtIndex(int index) const {
    const Button* button = m_buttons.value(index);
    return button ? button->title(Control::Normal) : QString();
}

void DialogView::layoutSubviews() {
    layoutPanel();
    m_focusRing->ring(buttonAtIndex(m_ringedButtonIndex));
}

void DialogView::show() {
    showInView(Window::keyWindow() ? Window::keyWindow() : windowlessHost());
}

void DialogView::showInView(View* host) {
    if (m_shown)
        return;
    m_shown = true;
    shownList().append(this);
    setFrame(host->bounds());
    setAutoresizingMask(FlexibleWidth | FlexibleHeight);
    host->addSubview(this);
    takeKeysOfWindow();
    // Laid out before the fade so the panel appears in its final place; alpha then animates from 0
    // to 1.
    layoutIfNeeded();
    setAlpha(0);
    Animation::animate(kFadeSeconds, [this] { setAlpha(1); });
}

void DialogView::dismiss(bool animated) {
    if (!m_shown)
        return;
    m_shown = false;
    shownList().removeAll(this);
    // Filtering stops at once, even while the fade-out is still running, so keys go back to the
    // window.
    if (m_keySource)
        m_keySource->removeEventFilter(this);
    // The completion may run after the dialog is gone, so it holds a guarded pointer; with
    // animated false it runs at once.
    const QPointer<DialogView> self = this;
    Animation::perform(
        animated, kFadeSeconds, [this] { setAlpha(0); },
        [self](bool) {
            if (self)
                self->deleteLater();
        });
}

void DialogView::tapButton(int index) {
    if (!m_shown || index < 0 || index >= m_buttons.size())
        return;
    // Copied before dismiss so the callback runs after the dialog has left the shown list,
    // whatever dismissing does to the member.
    const Callback callback = m_callback;
    dismiss(true);
    if (callback)
        callback(index);
}

// The focus stays where it is, so typing goes on there once the dialog closes. Keys reach the
// window before its focus widget, and the dialog shown last sees them first.
void DialogView::takeKeysOfWindow() {
    // With the windowless host there may be no native window handle, and then no keys are taken.
    m_keySource = window()->windowHandle();
    if (m_keySource)
        m_keySource->installEventFilter(this);
}

// A key's shortcut override comes first: taking it keeps the window's shortcuts (the map's zoom
// keys) from running, and the key then comes as a key press.
bool DialogView::eventFilter(QObject* watched, QEvent* event) {
    if (watched != m_keySource)
        return View::eventFilter(watched, event);
    // Returning true keeps the event from the window and its focus widget; other event types pass
    // through.
    switch (event->type()) {
    case QEvent::ShortcutOverride:
        event->accept();
        return true;
    case QEvent::KeyPress:
        answerKey(*static_cast<QKeyEvent*>(event));
        return true;
    default:
        return View::eventFilter(watched, event);
    }
}

void DialogView::answerKey(const QKeyEvent& event) {
    if (event.key() == Qt::Key_Tab || event.key() == Qt::Key_Backtab) {
        ringNextButton(event.key() == Qt::Key_Tab);
        return;
    }
    const int button = buttonForKey(event.key());
    // Keys with no dialog button go to the window's key-equivalent controls, so those controls can
    // still answer.
    if (button >= 0 && button < numberOfButtons())
        tapButton(button);
    else if (auto* host = qobject_cast<Window*>(window()))
        host->tapControlForKey(event);
}

// Escape only ever closes, so it keeps its button whichever is ringed.
int DialogView::buttonForKey(int key) const {
    switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Return takes the ringed button if there is one, else the default return button; after
        // Tab rings button 1, Return taps button 1.
        return m_ringedButtonIndex != kNoButton ? m_ringedButtonIndex : returnKeyButtonIndex();
    case Qt::Key_Space:
        return m_ringedButtonIndex;
    case Qt::Key_Escape:
        return m_escapeKeyButtonIndex.value_or(escapeKeyButtonIndex());
    default:
        return kNoButton;
    }
}

void DialogView::ringNextButton(bool forwards) {
    const int count = numberOfButtons();
    if (count == 0)
        return;
    if (m_ringedButtonIndex == kNoButton)
        m_ringedButtonIndex = forwards ? 0 : count - 1;
    else
        m_ringedButtonIndex = (m_ringedButtonIndex + (forwards ? 1 : count - 1)) % count;
    m_focusRing->ring(m_buttons.at(m_ringedButtonIndex));
}

QList<DialogView*> DialogView::shownDialogs() {
    QList<DialogView*> dialogs;
    // Dialogs deleted without being dismissed read null in the guarded list and are skipped.
    for (const QPointer<DialogView>& dialog : std::as_const(shownList())) {
        if (dialog)
            dialogs.append(dialog);
    }
    return dialogs;
}

} // namespace ui
