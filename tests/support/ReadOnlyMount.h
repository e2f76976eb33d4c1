#pragma once

// While it lives, a folder lies on a read-only file system: it is mounted onto itself read-only, so
// that nothing in it may be written, not even by root. Files already open for writing stay so.
// Mounting takes root's rights; when inForce() is false the system refused: skip the case.

#include <sys/mount.h>

#include <QByteArray>
#include <QFile>
#include <QString>

class ReadOnlyMount {
public:
    explicit ReadOnlyMount(const QString& folder)
        : m_folder(QFile::encodeName(folder)) {
        if (mount(m_folder.constData(), m_folder.constData(), nullptr, MS_BIND, nullptr) != 0)
            return;
        m_inForce =
            mount(nullptr, m_folder.constData(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) == 0;
        if (!m_inForce)
            umount2(m_folder.constData(), MNT_DETACH);
    }
    ~ReadOnlyMount() {
        if (m_inForce)
            umount2(m_folder.constData(), MNT_DETACH);
    }
    Q_DISABLE_COPY_MOVE(ReadOnlyMount)

    bool inForce() const { return m_inForce; }

private:
    QByteArray m_folder;
    bool m_inForce = false;
};
