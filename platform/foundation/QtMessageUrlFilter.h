#pragma once

// While it lives, Qt's own messages name the URL only as Log::urlForLog shows it, without the
// query, fragment or user info that carry what the user typed, where they are and who they are:
// Qt names the whole address when the desktop does not open it. Messages that do not name the
// URL pass on unchanged, from any thread. Made on the GUI thread, one at a time.

#include <QStringList>
#include <QtGlobal>

class QUrl;

namespace foundation {

class QtMessageUrlFilter {
public:
    explicit QtMessageUrlFilter(const QUrl& url);
    ~QtMessageUrlFilter();
    Q_DISABLE_COPY_MOVE(QtMessageUrlFilter)

private:
    static void filter(QtMsgType type, const QMessageLogContext& context, const QString& message);
};

} // namespace foundation
