#pragma once

// The one QNetworkAccessManager of each thread, shared by every HTTP client on it (a reply lives
// on the thread of its manager). A NetworkAccess object is a scope: while one lives on a thread,
// that thread's manager is kept; when the outermost one ends, the manager goes with every reply
// still open, which also stops the network thread Qt runs behind it. main() holds one for its
// whole run, so nothing that Qt's network threads deliver to outlives the application object.
// A thread without a scope keeps its manager until it finishes (the application's thread: until
// the application goes).

#include <QtGlobal>

class QNetworkAccessManager;

namespace foundation {

class NetworkAccess {
public:
    NetworkAccess();
    ~NetworkAccess();
    Q_DISABLE_COPY_MOVE(NetworkAccess)

    static QNetworkAccessManager& managerForCurrentThread();
};

} // namespace foundation
