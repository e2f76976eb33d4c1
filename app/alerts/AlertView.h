#pragma once

// The app's alert: at most a cancel and a proceed button, each with its own callback, told apart
// by the tapped button's title; the spinning kind, without buttons, waits for its owner's
// dismiss(). GUI thread only. Ownership as for every platform alert: the creator owns it until
// show(), then the screen does, deleting it once it closes, so owners hold it through a QPointer.

#include <functional>

#include "platform/ui/AlertView.h"

class AlertView : public ui::AlertView {
    Q_OBJECT

public:
    using CloseBlock = std::function<void()>;

    // An empty title gives no such button.
    AlertView(const QString& title, const QString& message, const QString& cancelButtonTitle,
              const QString& proceedButtonTitle, CloseBlock cancelBlock, CloseBlock proceedBlock,
              bool isSpinning);

    // None of these shows the alert; the caller sends show().
    static AlertView* alertViewWithTitle(const QString& title, const QString& message,
                                         const QString& cancelButtonTitle, const QString& proceedButtonTitle,
                                         CloseBlock cancelCloseBlock = {}, CloseBlock proceedCloseBlock = {});
    static AlertView* alertViewSpinnerWithTitle(const QString& title, const QString& message,
                                                const QString& cancelButtonTitle,
                                                const QString& proceedButtonTitle,
                                                CloseBlock cancelCloseBlock = {},
                                                CloseBlock proceedCloseBlock = {});

    CloseBlock cancelCloseBlock() const { return m_cancelCloseBlock; }
    void setCancelCloseBlock(CloseBlock block) { m_cancelCloseBlock = std::move(block); }
    CloseBlock proceedCloseBlock() const { return m_proceedCloseBlock; }
    void setProceedCloseBlock(CloseBlock block) { m_proceedCloseBlock = std::move(block); }
    QString cancelTitle() const { return m_cancelTitle; }
    void setCancelTitle(const QString& title) { m_cancelTitle = title; }
    QString proceedTitle() const { return m_proceedTitle; }
    void setProceedTitle(const QString& title) { m_proceedTitle = title; }
    // The proceed button follows the cancel button; kNoButton without one.
    int proceedButtonIndex() const { return m_proceedTitle.isEmpty() ? kNoButton : numberOfButtons() - 1; }

    // Spins only where the platform shows a spinner in alerts (before iOS 7).
    void addSpinnerIfPossible();
    // Runs the callback of the button whose title the tapped one has, the cancel button's first.
    void alertViewClickedButtonAtIndex(int buttonIndex);

private:
    CloseBlock m_cancelCloseBlock;
    CloseBlock m_proceedCloseBlock;
    QString m_cancelTitle;
    QString m_proceedTitle;
};
