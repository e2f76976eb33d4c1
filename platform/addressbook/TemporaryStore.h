#pragma once

// Test double: an address-book store in a temporary folder for as long as the object lives,
// with access granted, refused or not yet asked. Restores the previous store when it ends.

#include <QTemporaryDir>

namespace addressbook {

class TemporaryStore {
public:
    enum class Access { Granted, Denied, NotDetermined };

    explicit TemporaryStore(Access access = Access::Granted);
    ~TemporaryStore();
    Q_DISABLE_COPY_MOVE(TemporaryStore)

    QString databasePath() const { return m_dir.filePath(QStringLiteral("addressbook.sqlite")); }

private:
    QTemporaryDir m_dir;
    QString m_previousPath;
};

} // namespace addressbook
