#pragma once

// Installs a process-wide hook (an opener, a source, a delivery, a prompt, a sink) for the lifetime
// of the scope and puts the default back when the scope ends, also when a failed assertion ends the
// case early: no later case, and no teardown of this one, meets a hook that points at something
// gone. The hook is set through a static setter or a setter of the owner's shared() instance; the
// default is what the setter takes as "none" (nullptr, an empty function, false). GUI thread only.

#include <type_traits>
#include <utility>

#include <QtGlobal>

template <auto setter> class HookScope;

template <typename Hook, void (*setter)(Hook)> class HookScope<setter> {
public:
    explicit HookScope(Hook hook) { setter(std::move(hook)); }
    ~HookScope() { setter(std::remove_cvref_t<Hook>{}); }
    Q_DISABLE_COPY_MOVE(HookScope)
};

template <typename Owner, typename Hook, void (Owner::*setter)(Hook)> class HookScope<setter> {
public:
    explicit HookScope(Hook hook) { (Owner::shared().*setter)(std::move(hook)); }
    ~HookScope() { (Owner::shared().*setter)(std::remove_cvref_t<Hook>{}); }
    Q_DISABLE_COPY_MOVE(HookScope)
};
