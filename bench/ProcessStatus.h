#pragma once

// Reads this process's memory figures from /proc/self/status.

class ProcessStatus {
public:
    // The value in kB under the key ("VmRSS", "VmHWM"); -1 when there is none.
    static long kilobytes(const char* key);
};
