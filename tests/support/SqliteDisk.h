#pragma once

// Test double: the disk under every SQLite database that the process opens while it lives. A test
// fills it up (writes fail as on a disk with no room left, and so does a connection that needs room
// for its shared-memory file) or makes it read-only for database files opened from then on (they
// open as files without write permission do, also when the test runs as root). Connections opened
// before it keep the real disk. Set up on the GUI thread; databases may be used from any thread.

#include <QtGlobal>

class SqliteDisk {
public:
    SqliteDisk();
    // The disk works again; connections made through it may live on.
    ~SqliteDisk();
    Q_DISABLE_COPY_MOVE(SqliteDisk)

    void setFull(bool full);
    void setReadOnly(bool readOnly);
};
