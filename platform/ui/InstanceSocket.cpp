/*
 * Picks the socket path for a profile folder. It prefers the runtime folder when that is an
 * absolute path to a private folder of this user. Otherwise it uses a private folder inside the
 * profile folder, which makeFolderFor() makes and checks. peerIsOwnUser() checks the user at the
 * other end of each connection.
 */
#include "InstanceSocket.h"

#include <cerrno>

#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace ui {
namespace {

// The private folder inside a profile folder, where the person has no runtime folder.
const QString kPrivateFolderName = QStringLiteral(".instance");

// A folder, not a link, of this user's that no one else may enter, list or write.
bool isPrivateFolder(const QString& path, QString* failure) {
    struct stat status = {};
    // lstat does not follow a link, so a link to a folder is not S_ISDIR and fails.
    if (lstat(QFile::encodeName(path).constData(), &status) != 0) {
        *failure = qt_error_string(errno);
        return false;
    }
    // Any group or other permission bit fails the check, even read alone.
    if (!S_ISDIR(status.st_mode) || status.st_uid != geteuid() || (status.st_mode & (S_IRWXG | S_IRWXO))) {
        *failure = QStringLiteral("others than the person may reach it");
        return false;
    }
    return true;
}

QString runtimeFolder() {
    const QString path = qEnvironmentVariable("XDG_RUNTIME_DIR");
    // The reason is dropped, because a failed runtime folder only means falling back to the
    // profile folder.
    QString failure;
    return QDir::isAbsolutePath(path) && isPrivateFolder(path, &failure) ? QDir::cleanPath(path) : QString();
}

} // namespace

QString InstanceSocket::path(const foundation::ProfileLock::Folder& folder) {
    const QString runtime = runtimeFolder();
    if (!runtime.isEmpty())
        return QStringLiteral("%1/5775-%2.socket").arg(runtime, folder.key);
    return QStringLiteral("%1/%2/socket").arg(folder.path, kPrivateFolderName);
}

bool InstanceSocket::makeFolderFor(const QString& socketPath, QString* failure) {
    const QString folder = QFileInfo(socketPath).path();
    // mkdir makes only the last folder, with mode 0700 less the umask. An existing folder keeps
    // its own mode, which is why it is checked afterwards.
    if (mkdir(QFile::encodeName(folder).constData(), S_IRWXU) != 0 && errno != EEXIST) {
        *failure = qt_error_string(errno);
        return false;
    }
    return isPrivateFolder(folder, failure);
}

bool InstanceSocket::peerIsOwnUser(qintptr descriptor) {
    ucred peer = {};
    socklen_t size = sizeof peer;
    // A failed getsockopt counts as another user.
    return getsockopt(int(descriptor), SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0 && peer.uid == geteuid();
}

} // namespace ui
