/*
 * Builds the app's alert on the platform alert and routes taps by button title. The constructor
 * passes the proceed title as the only extra button, stores both titles and callbacks, and hooks
 * the platform callback to alertViewClickedButtonAtIndex. That method looks up the tapped title
 * and runs the matching block. The two factories differ only in asking for a spinner. It appears
 * only when neither title is set and the platform is before iOS 7.
 */
#include "AlertView.h"

#include "client/config/Is.h"

namespace {

QStringList buttonTitlesOf(const QString& title) {
    // An empty proceed title gives an empty list, so the platform alert gets no second button.
    return title.isEmpty() ? QStringList() : QStringList{title};
}

} // namespace

AlertView::AlertView(const QString& title, const QString& message, const QString& cancelButtonTitle,
                     const QString& proceedButtonTitle, CloseBlock cancelBlock, CloseBlock proceedBlock,
                     bool isSpinning)
    : ui::AlertView(title, message, cancelButtonTitle, buttonTitlesOf(proceedButtonTitle))
    , m_cancelCloseBlock(std::move(cancelBlock))
    , m_proceedCloseBlock(std::move(proceedBlock))
    , m_cancelTitle(cancelButtonTitle)
    , m_proceedTitle(proceedButtonTitle) {
    setCallback([this](int buttonIndex) { alertViewClickedButtonAtIndex(buttonIndex); });
    // A spinner needs both titles empty; a spinning alert with any button title gets no spinner.
    if (isSpinning && cancelButtonTitle.isEmpty() && proceedButtonTitle.isEmpty())
        addSpinnerIfPossible();
}

AlertView* AlertView::alertViewWithTitle(const QString& title, const QString& message,
                                         const QString& cancelButtonTitle, const QString& proceedButtonTitle,
                                         CloseBlock cancelCloseBlock, CloseBlock proceedCloseBlock) {
    return new AlertView(title, message, cancelButtonTitle, proceedButtonTitle, std::move(cancelCloseBlock),
                         std::move(proceedCloseBlock), false);
}

AlertView* AlertView::alertViewSpinnerWithTitle(const QString& title, const QString& message,
                                                const QString& cancelButtonTitle,
                                                const QString& proceedButtonTitle,
                                                CloseBlock cancelCloseBlock, CloseBlock proceedCloseBlock) {
    return new AlertView(title, message, cancelButtonTitle, proceedButtonTitle, std::move(cancelCloseBlock),
                         std::move(proceedCloseBlock), true);
}

void AlertView::addSpinnerIfPossible() {
    if (!Is::version7OrHigher())
        setSpinning(true);
}

void AlertView::alertViewClickedButtonAtIndex(int buttonIndex) {
    const QString tappedTitle = buttonTitleAtIndex(buttonIndex);
    // Example: with both titles set to the same text, a tap on either matches cancel first, so
    // only the cancel block runs; a title matching neither runs nothing.
    if (tappedTitle == m_cancelTitle) {
        if (m_cancelCloseBlock)
            m_cancelCloseBlock();
    } else if (tappedTitle == m_proceedTitle) {
        if (m_proceedCloseBlock)
            m_proceedCloseBlock();
    }
}
