#pragma once

// Leaves this process no file descriptor to open while it lives, as when every one is taken: each open
// fails with EMFILE, and the descriptors already open stay usable. The sanitizers' own reads fail as
// well meanwhile, so use it only in a test run by expectInAProcessOfItsOwn(), and capture the log: the
// undefined-behaviour sanitizer, which cannot open the process's memory map then, takes the system
// log's stream for a broken object. GUI thread only.

#include <sys/resource.h>

#include <functional>

#include <QtGlobal>

class DescriptorLimit {
public:
    DescriptorLimit();
    // Puts the earlier limit back.
    ~DescriptorLimit();
    Q_DISABLE_COPY_MOVE(DescriptorLimit)

    // Runs `test` in a process of its own, the current test started anew there up to this call, and
    // expects it to pass. That process ends without the leak check at exit, which a sanitizer left
    // without descriptors earlier can crash now and then.
    static void expectInAProcessOfItsOwn(const std::function<void()>& test);

private:
    rlimit m_earlierLimit{};
};
