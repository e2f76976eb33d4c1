#pragma once

// A delegate held without ownership: an object that is both a QObject and the delegate
// interface, forgotten as soon as the object is destroyed, so a late result reaches no one.

#include <concepts>

#include <QObject>
#include <QPointer>

template <typename Interface> class QVWeakDelegate {
public:
    QVWeakDelegate() = default;
    QVWeakDelegate(std::nullptr_t) {}
    template <typename Object>
    requires std::derived_from<Object, QObject> && std::derived_from<Object, Interface>
    QVWeakDelegate(Object* object)
        : m_object(object)
        , m_interface(object) {}

    // The delegate, or nullptr once it is gone.
    Interface* get() const { return m_object ? m_interface : nullptr; }

private:
    QPointer<QObject> m_object;
    Interface* m_interface = nullptr;
};
