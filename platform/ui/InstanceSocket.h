#pragma once

// Where a running app listens for the later starts on its profile, and who may talk to it. Each
// folder of the profile has a socket of its own: in the person's runtime folder (XDG_RUNTIME_DIR)
// where that is theirs alone, else in a private folder inside the profile folder. Either way only
// the person can reach the socket or take its name first; each end still checks that the other runs
// as the same user. Any thread.

#include <QByteArray>
#include <QString>

#include "platform/foundation/ProfileLock.h"

namespace ui {

class InstanceSocket {
public:
    // What a later start asks, and what the running app answers once its window came forward.
    static inline const QByteArray kRequest = QByteArrayLiteral("raise\n");
    static inline const QByteArray kAnswer = QByteArrayLiteral("raised\n");
    // Longer than either line: a peer that sends more without a line break is not one of the app's.
    static constexpr qint64 kMaximumLineBytes = 64;

    // The socket of the app that holds the folder.
    static QString path(const foundation::ProfileLock::Folder& folder);
    // Makes the folder the socket lies in where it is missing. False, with the reason, where it cannot
    // be made or others than the person may enter it.
    static bool makeFolderFor(const QString& socketPath, QString* failure);
    // Whether the process at the other end of a connected local socket runs as this one's user.
    static bool peerIsOwnUser(qintptr descriptor);
};

} // namespace ui
