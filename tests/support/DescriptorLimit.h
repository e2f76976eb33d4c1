#pragma once

// Leaves this process no file descriptor to open while it lives, as when every one is taken: each open
// fails with EMFILE, and the descriptors already open stay usable. Capture the log meanwhile: the
// undefined-behaviour sanitizer, which cannot open the process's memory map then, takes the system
// log's stream for a broken object. GUI thread only.

#include <sys/resource.h>

#include <QtGlobal>

class DescriptorLimit {
public:
    DescriptorLimit();
    // Puts the earlier limit back.
    ~DescriptorLimit();
    Q_DISABLE_COPY_MOVE(DescriptorLimit)

private:
    rlimit m_earlierLimit{};
};
