#pragma once

// Qt's message log as a test reads it.

#include <QMutex>
#include <QStringList>
#include <QtGlobal>

// Keeps the lines written to Qt's message log while it lives, each as "category: message".
class MessageCapture {
public:
    MessageCapture() {
        s_current = this;
        m_previous = qInstallMessageHandler(&MessageCapture::keep);
    }
    ~MessageCapture() {
        qInstallMessageHandler(m_previous);
        s_current = nullptr;
    }
    Q_DISABLE_COPY_MOVE(MessageCapture)

    QStringList linesContaining(const QString& text) const {
        const QMutexLocker lock(&m_mutex);
        return m_lines.filter(text);
    }

private:
    static void keep(QtMsgType, const QMessageLogContext& context, const QString& message) {
        const QMutexLocker lock(&s_current->m_mutex);
        s_current->m_lines.append(QString::fromLatin1(context.category) + QStringLiteral(": ") + message);
    }

    static inline MessageCapture* s_current = nullptr;
    QtMessageHandler m_previous = nullptr;
    mutable QMutex m_mutex;
    QStringList m_lines;
};
