#pragma once

// Takes what is written to the process's standard error while it lives, by the process itself and
// by the programs it starts that inherit it, as a terminal or a desktop's log would take it. GUI
// thread only.

#include <unistd.h>

#include <cstdio>

#include <QFile>
#include <QTemporaryFile>

class StandardErrorCapture {
public:
    StandardErrorCapture() {
        std::fflush(stderr);
        if (m_file.open())
            m_saved = dup(STDERR_FILENO);
        if (m_saved >= 0)
            dup2(m_file.handle(), STDERR_FILENO);
    }
    ~StandardErrorCapture() {
        std::fflush(stderr);
        if (m_saved < 0)
            return;
        dup2(m_saved, STDERR_FILENO);
        close(m_saved);
    }
    Q_DISABLE_COPY_MOVE(StandardErrorCapture)

    QString text() const {
        std::fflush(stderr);
        QFile file(m_file.fileName());
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }

private:
    QTemporaryFile m_file;
    int m_saved = -1;
};
