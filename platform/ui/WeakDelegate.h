#pragma once

// A delegate held without ownership: it reads as nullptr once the delegate object is destroyed.
// The delegate must also be a QObject; anything else is held as no delegate.

#include <QObject>
#include <QPointer>

namespace ui {

template <typename Protocol> class WeakDelegate {
public:
    WeakDelegate() = default;
    WeakDelegate(Protocol* delegate) { *this = delegate; }

    WeakDelegate& operator=(Protocol* delegate) {
        m_object = dynamic_cast<QObject*>(delegate);
        m_delegate = m_object ? delegate : nullptr;
        return *this;
    }
    Protocol* get() const { return m_object ? m_delegate : nullptr; }
    Protocol* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }

private:
    QPointer<QObject> m_object;
    Protocol* m_delegate = nullptr;
};

} // namespace ui
