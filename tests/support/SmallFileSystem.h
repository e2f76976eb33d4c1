#pragma once

// While it lives, a folder lies on a small file system of its own (a tmpfs mounted on it, empty at
// first), which a test fills up as a disk with no room left is: every write that needs more room
// fails with ENOSPC, whatever makes it. Mounting takes root's rights; when inForce() is false the
// system refused: skip the case.

#include <sys/mount.h>

#include <gtest/gtest.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>

class SmallFileSystem {
public:
    explicit SmallFileSystem(const QString& folder)
        : m_folder(folder) {
        m_inForce =
            mount("tmpfs", QFile::encodeName(folder).constData(), "tmpfs", 0, "size=1m,mode=0700") == 0;
    }
    ~SmallFileSystem() {
        if (m_inForce)
            umount2(QFile::encodeName(m_folder).constData(), MNT_DETACH);
    }
    Q_DISABLE_COPY_MOVE(SmallFileSystem)

    bool inForce() const { return m_inForce; }

    // A file of its own takes all the room that is left, or gives it back.
    void setFull(bool full) {
        QFile filler(QDir(m_folder).filePath(QStringLiteral(".filler")));
        if (!full) {
            filler.remove();
            return;
        }
        ASSERT_TRUE(filler.open(QIODevice::WriteOnly));
        const QByteArray block(4096, 'x');
        while (filler.write(block) == block.size() && filler.flush()) {
        }
    }

private:
    QString m_folder;
    bool m_inForce = false;
};
