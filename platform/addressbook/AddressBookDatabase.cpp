#include "AddressBookDatabase.h"

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <sqlite3.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMutex>

#include "platform/foundation/Log.h"

#include "AddressBookError.h"

namespace addressbook {
namespace {

// "5775" in the file header marks the database as ours.
constexpr qint64 kApplicationId = 0x35373735;
constexpr qint64 kSchemaVersion = 1;
constexpr int kBusyTimeoutMs = 30000;
const QString kDefaultSourceSetting = QStringLiteral("defaultSource");
const QString kAccessSetting = QStringLiteral("access");
const QString kAccessGranted = QStringLiteral("granted");
const QString kAccessDenied = QStringLiteral("denied");
const QByteArray kSqliteHeader("SQLite format 3\0", 16);

// Whether the folder of the connection's database may not be written. SQLite makes the index of its
// write-ahead log there; where it cannot (a read-only file system), it tells only that it cannot
// open the database file.
bool isInReadOnlyFolder(sqlite3* connection) {
    const char* file = sqlite3_db_filename(connection, "main");
    return file && *file && !QFileInfo(QFileInfo(QString::fromUtf8(file)).absolutePath()).isWritable();
}

// The system's error behind a failed read or write of a file; 0 for any other failure.
int systemErrorOf(sqlite3* connection, int result) {
    const int primary = result & 0xff;
    return connection && (primary == SQLITE_IOERR || primary == SQLITE_CANTOPEN)
               ? sqlite3_system_errno(connection)
               : 0;
}

// Whether the system's error tells only that a file may not be opened now, not what it holds.
bool isWithoutPermission(int systemError) {
    return systemError == EACCES || systemError == EPERM;
}
bool isOutOfDescriptors(int systemError) {
    return systemError == EMFILE || systemError == ENFILE;
}

// What went wrong, by SQLite's result and, for a failed read or write of a file, the system's error.
AddressBookErrorCode codeOf(sqlite3* connection, int result) {
    const int primary = result & 0xff;
    const int systemError = systemErrorOf(connection, result);
    if (primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT)
        return AddressBookErrorCode::NotADatabase;
    if (primary == SQLITE_FULL || systemError == ENOSPC || systemError == EDQUOT)
        return AddressBookErrorCode::DiskFull;
    if (isOutOfDescriptors(systemError))
        return AddressBookErrorCode::TooManyOpenFiles;
    if (primary == SQLITE_CANTOPEN && connection && isInReadOnlyFolder(connection))
        return AddressBookErrorCode::ReadOnly;
    if (primary == SQLITE_CANTOPEN && isWithoutPermission(systemError))
        return AddressBookErrorCode::NoPermission;
    if (primary == SQLITE_READONLY || systemError == EROFS || isWithoutPermission(systemError))
        return AddressBookErrorCode::ReadOnly;
    return AddressBookErrorCode::StoreFailed;
}

// SQLite's message, and the system's cause where SQLite's message does not name it ("disk I/O error").
foundation::Error errorOf(sqlite3* connection, int result) {
    QString message = QString::fromUtf8(connection ? sqlite3_errmsg(connection) : sqlite3_errstr(result));
    if (const int systemError = systemErrorOf(connection, result))
        message += QStringLiteral(" (%1)").arg(qt_error_string(systemError));
    return addressBookError(codeOf(connection, result), message);
}

// One prepared statement with its parameters bound by position. Its error is taken as it fails,
// since the connection's message is that of its latest call (a ROLLBACK that follows, say).
class Statement {
public:
    Statement(sqlite3* connection, const char* sql)
        : m_connection(connection) {
        setResult(sqlite3_prepare_v2(connection, sql, -1, &m_statement, nullptr));
    }
    ~Statement() { sqlite3_finalize(m_statement); }
    Q_DISABLE_COPY_MOVE(Statement)

    Statement& bind(int index, qint64 value) {
        if (m_result == SQLITE_OK)
            setResult(sqlite3_bind_int64(m_statement, index, value));
        return *this;
    }
    Statement& bind(int index, const QByteArray& utf8) {
        if (m_result == SQLITE_OK)
            setResult(sqlite3_bind_text64(m_statement, index, utf8.constData(), quint64(utf8.size()),
                                          SQLITE_TRANSIENT, SQLITE_UTF8));
        return *this;
    }
    Statement& bind(int index, const QString& text) { return bind(index, text.toUtf8()); }

    // True while a row is ready; false at the end or on failure (see failed()).
    bool next() {
        if (m_result != SQLITE_OK && m_result != SQLITE_ROW)
            return false;
        setResult(sqlite3_step(m_statement));
        return m_result == SQLITE_ROW;
    }
    bool run() {
        while (next()) {
        }
        return !failed();
    }
    bool failed() const { return m_result != SQLITE_OK && m_result != SQLITE_ROW && m_result != SQLITE_DONE; }
    const foundation::Error& error() const { return m_error; }

    qint64 integer(int column) const { return sqlite3_column_int64(m_statement, column); }
    QByteArray bytes(int column) const {
        const auto* data = static_cast<const char*>(sqlite3_column_blob(m_statement, column));
        return QByteArray(data, sqlite3_column_bytes(m_statement, column));
    }
    QString text(int column) const { return QString::fromUtf8(bytes(column)); }

private:
    void setResult(int result) {
        m_result = result;
        if (failed())
            m_error = errorOf(m_connection, result);
    }

    sqlite3* m_connection;
    sqlite3_stmt* m_statement = nullptr;
    int m_result = SQLITE_OK;
    foundation::Error m_error;
};

bool report(const Statement& statement, foundation::Error* error) {
    if (error)
        *error = statement.error();
    return false;
}

void setError(foundation::Error* error, const foundation::Error& value) {
    if (error)
        *error = value;
}

// Why the file could not be opened, by the system's error: the file may not be opened now (no
// permission, no descriptor left), which tells nothing of what it holds, or the system failed.
foundation::Error openingError(const QString& path, int systemError) {
    const QString cause = QStringLiteral("(%1): %2").arg(qt_error_string(systemError), path);
    if (isWithoutPermission(systemError))
        return addressBookError(AddressBookErrorCode::NoPermission,
                                QStringLiteral("The app may not open the address book file ") + cause);
    if (isOutOfDescriptors(systemError))
        return addressBookError(AddressBookErrorCode::TooManyOpenFiles,
                                QStringLiteral("Too many files are open to open the address book file ") +
                                    cause);
    return addressBookError(AddressBookErrorCode::StoreFailed,
                            QStringLiteral("The address book file could not be opened ") + cause);
}

// A file that exists with content must start like an SQLite database before SQLite may open it; no
// folder or device in its place is one, and a pipe would hold the read. Nothing when SQLite may
// open the file.
std::optional<foundation::Error> headerError(const QString& path) {
    const QFileInfo info(path);
    if (!info.exists())
        return std::nullopt;
    if (info.isFile()) {
        const int descriptor = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        if (descriptor < 0)
            return openingError(path, errno);
        QByteArray header(kSqliteHeader.size(), '\0');
        const ssize_t count = ::read(descriptor, header.data(), size_t(header.size()));
        ::close(descriptor);
        if (count == 0 || header == kSqliteHeader)
            return std::nullopt;
    }
    return addressBookError(AddressBookErrorCode::NotADatabase,
                            QStringLiteral("The address book file is not a database: %1").arg(path));
}

// What the person can do about a file that may not be opened now; nothing for any other failure.
std::optional<QString> adviceFor(const foundation::Error& error) {
    if (isAddressBookError(error, AddressBookErrorCode::NoPermission))
        return QStringLiteral("Give the user the app runs as permission to read and write the file");
    if (isAddressBookError(error, AddressBookErrorCode::TooManyOpenFiles))
        return QStringLiteral("Close other programs, or start the app again");
    return std::nullopt;
}

QMutex s_toldMutex;
// By file: the error the log told of a file that may not be opened now, while it lasts.
QHash<QString, qint64> s_toldObstacles;

// Logs what keeps the file from being opened now and what the person can do, once while it lasts.
void tellObstacleOnce(const QString& path, const std::optional<foundation::Error>& failure) {
    const std::optional<QString> advice = failure ? adviceFor(*failure) : std::nullopt;
    {
        QMutexLocker lock(&s_toldMutex);
        if (!advice) {
            s_toldObstacles.remove(path);
            return;
        }
        if (s_toldObstacles.value(path, -1) == failure->code())
            return;
        s_toldObstacles.insert(path, failure->code());
    }
    QV_LOG_ERROR(nullptr, QStringLiteral("%1; the address book is left as it is. %2.")
                              .arg(failure->localizedDescription(), *advice));
}

// Gives a read-only file the owner's write permission back. Only a regular file of the person's own
// with no other name, opened without following a link and changed through that descriptor: a link,
// or a second name of a file elsewhere, may lead out of the profile to a file that must stay as it is.
void restoreOwnerWritePermission(const QByteArray& file) {
    const int descriptor = ::open(file.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0)
        return;
    struct stat status {};
    if (::fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode) && status.st_nlink == 1 &&
        status.st_uid == ::geteuid() && (status.st_mode & S_IWUSR) == 0)
        ::fchmod(descriptor, (status.st_mode & 07777) | S_IWUSR);
    ::close(descriptor);
}

// SQLite makes the write-ahead log and its index beside the database with the database file's
// permissions. Made while the file was read-only, they stay read-only once it may be written again,
// and every connection then fails to write: they get their owner's write permission back. (A
// connection of this process opened while the file was read-only still keeps the others from
// writing until it closes, as they share its index.)
void restoreWalFilesWritePermission(const QString& path) {
    if (!QFileInfo(path).isWritable())
        return;
    for (const QLatin1String suffix : {QLatin1String("-wal"), QLatin1String("-shm")})
        restoreOwnerWritePermission(QFile::encodeName(path + suffix));
}

} // namespace

AddressBookDatabase::AddressBookDatabase(sqlite3* connection)
    : m_connection(connection) {}

AddressBookDatabase::~AddressBookDatabase() {
    sqlite3_close_v2(m_connection);
}

std::unique_ptr<AddressBookDatabase> AddressBookDatabase::open(const QString& path,
                                                               foundation::Error* error) {
    foundation::Error failure;
    std::unique_ptr<AddressBookDatabase> database = connect(path, &failure);
    tellObstacleOnce(path, database ? std::nullopt : std::optional(failure));
    if (!database)
        setError(error, failure);
    return database;
}

std::unique_ptr<AddressBookDatabase> AddressBookDatabase::connect(const QString& path,
                                                                  foundation::Error* error) {
    if (const std::optional<foundation::Error> notOpenable = headerError(path)) {
        setError(error, *notOpenable);
        return nullptr;
    }
    QDir().mkpath(QFileInfo(path).absolutePath());
    restoreWalFilesWritePermission(path);
    sqlite3* connection = nullptr;
    const int result = sqlite3_open_v2(QFile::encodeName(path).constData(), &connection,
                                       SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    std::unique_ptr<AddressBookDatabase> database(new AddressBookDatabase(connection));
    if (result != SQLITE_OK) {
        setError(error, errorOf(connection, result));
        return nullptr;
    }
    sqlite3_busy_timeout(connection, kBusyTimeoutMs);
    if (!database->prepareSchema(error))
        return nullptr;
    return database;
}

bool AddressBookDatabase::prepareSchema(foundation::Error* error) {
    const bool prepared = inWriteTransaction(
        [this, error] {
            Statement header(m_connection, "SELECT (SELECT application_id FROM pragma_application_id), "
                                           "(SELECT user_version FROM pragma_user_version), "
                                           "(SELECT count(*) FROM sqlite_master)");
            if (!header.next())
                return report(header, error);
            const qint64 applicationId = header.integer(0);
            if (applicationId == 0 && header.integer(2) == 0)
                return createSchema(error);
            if (applicationId == kApplicationId && header.integer(1) == kSchemaVersion)
                return isIntact(error);
            setError(error,
                     addressBookError(AddressBookErrorCode::ForeignDatabase,
                                      QStringLiteral("The file is a database of something other than this "
                                                     "address book, or of a newer version")));
            return false;
        },
        error);
    return prepared && Statement(m_connection, "PRAGMA journal_mode=WAL").run() &&
           Statement(m_connection, "PRAGMA foreign_keys=ON").run();
}

// Reads every page, so that a damaged file is found before anything is written into it.
bool AddressBookDatabase::isIntact(foundation::Error* error) {
    Statement check(m_connection, "PRAGMA quick_check(1)");
    if (!check.next())
        return report(check, error);
    if (check.text(0) == QLatin1String("ok"))
        return true;
    setError(error,
             addressBookError(AddressBookErrorCode::NotADatabase,
                              QStringLiteral("The address book file is damaged: %1").arg(check.text(0))));
    return false;
}

bool AddressBookDatabase::createSchema(foundation::Error* error) {
    const char* const statements[] = {
        "CREATE TABLE sources(id INTEGER PRIMARY KEY AUTOINCREMENT, name TEXT NOT NULL, type INTEGER NOT "
        "NULL)",
        "CREATE TABLE contacts(id INTEGER PRIMARY KEY AUTOINCREMENT,"
        " source INTEGER NOT NULL REFERENCES sources(id) ON DELETE CASCADE, vcard TEXT NOT NULL)",
        "CREATE TABLE settings(key TEXT PRIMARY KEY, value TEXT NOT NULL)",
        "PRAGMA application_id=892811061",
        "PRAGMA user_version=1",
    };
    static_assert(kApplicationId == 892811061 && kSchemaVersion == 1, "keep the schema statements in step");
    for (const char* sql : statements) {
        Statement statement(m_connection, sql);
        if (!statement.run())
            return report(statement, error);
    }
    const std::optional<qint64> local = addSource(QString(), 0, error);
    return local && setSetting(kDefaultSourceSetting, QString::number(*local), error);
}

bool AddressBookDatabase::inWriteTransaction(const std::function<bool()>& work, foundation::Error* error) {
    Statement begin(m_connection, "BEGIN IMMEDIATE");
    if (!begin.run())
        return report(begin, error);
    if (!work()) {
        Statement(m_connection, "ROLLBACK").run();
        return false;
    }
    Statement commit(m_connection, "COMMIT");
    if (!commit.run()) {
        Statement(m_connection, "ROLLBACK").run();
        return report(commit, error);
    }
    return true;
}

std::optional<AddressBookDatabase::Snapshot> AddressBookDatabase::readSnapshot(foundation::Error* error) {
    Statement begin(m_connection, "BEGIN");
    if (!begin.run()) {
        report(begin, error);
        return std::nullopt;
    }
    Snapshot snapshot;
    Statement sources(m_connection, "SELECT id, name, type FROM sources ORDER BY id");
    while (sources.next())
        snapshot.sources.append({sources.integer(0), sources.text(1), sources.integer(2)});
    Statement contacts(m_connection, "SELECT id, source, vcard FROM contacts ORDER BY id");
    while (contacts.next())
        snapshot.contacts.append({contacts.integer(0), contacts.integer(1), contacts.bytes(2)});
    const std::optional<QString> defaultSource = setting(kDefaultSourceSetting, error);
    Statement(m_connection, "COMMIT").run();
    for (const Statement* statement : {&sources, &contacts}) {
        if (statement->failed()) {
            report(*statement, error);
            return std::nullopt;
        }
    }
    if (!defaultSource)
        return std::nullopt;
    snapshot.defaultSourceId = defaultSource->toLongLong();
    return snapshot;
}

std::optional<qint64> AddressBookDatabase::insertContact(qint64 sourceId, const QByteArray& vcard,
                                                         foundation::Error* error) {
    Statement statement(m_connection, "INSERT INTO contacts(vcard, source) VALUES (?1, ?2)");
    statement.bind(1, vcard).bind(2, sourceId);
    if (!statement.run()) {
        report(statement, error);
        return std::nullopt;
    }
    return sqlite3_last_insert_rowid(m_connection);
}

std::optional<QByteArray> AddressBookDatabase::contactVCard(qint64 id, foundation::Error* error) {
    Statement statement(m_connection, "SELECT vcard FROM contacts WHERE id = ?1");
    statement.bind(1, id);
    if (statement.next())
        return statement.bytes(0);
    if (statement.failed())
        report(statement, error);
    else
        setError(error,
                 addressBookError(AddressBookErrorCode::Conflict,
                                  QStringLiteral("The contact %1 is no longer in the address book").arg(id)));
    return std::nullopt;
}

bool AddressBookDatabase::updateContact(qint64 id, const QByteArray& vcard, foundation::Error* error) {
    Statement statement(m_connection, "UPDATE contacts SET vcard = ?1 WHERE id = ?2");
    statement.bind(1, vcard).bind(2, id);
    return statement.run() || report(statement, error);
}

std::optional<AuthorizationStatus> AddressBookDatabase::authorizationStatus(foundation::Error* error) {
    const std::optional<QString> access = setting(kAccessSetting, error);
    if (!access)
        return std::nullopt;
    if (access == kAccessGranted)
        return AuthorizationStatus::Authorized;
    if (access == kAccessDenied)
        return AuthorizationStatus::Denied;
    return AuthorizationStatus::NotDetermined;
}

bool AddressBookDatabase::setAuthorizationStatus(AuthorizationStatus status, foundation::Error* error) {
    switch (status) {
    case AuthorizationStatus::Authorized:
        return setSetting(kAccessSetting, kAccessGranted, error);
    case AuthorizationStatus::Denied:
        return setSetting(kAccessSetting, kAccessDenied, error);
    case AuthorizationStatus::NotDetermined:
        return removeSetting(kAccessSetting, error);
    }
    return false;
}

std::optional<QString> AddressBookDatabase::setting(const QString& key, foundation::Error* error) {
    Statement statement(m_connection, "SELECT value FROM settings WHERE key = ?1");
    statement.bind(1, key);
    if (statement.next())
        return statement.text(0);
    if (statement.failed()) {
        report(statement, error);
        return std::nullopt;
    }
    return QString();
}

bool AddressBookDatabase::setSetting(const QString& key, const QString& value, foundation::Error* error) {
    Statement statement(m_connection, "INSERT OR REPLACE INTO settings(key, value) VALUES (?1, ?2)");
    statement.bind(1, key).bind(2, value);
    return statement.run() || report(statement, error);
}

bool AddressBookDatabase::removeSetting(const QString& key, foundation::Error* error) {
    Statement statement(m_connection, "DELETE FROM settings WHERE key = ?1");
    statement.bind(1, key);
    return statement.run() || report(statement, error);
}

std::optional<qint64> AddressBookDatabase::addSource(const QString& name, qint64 type,
                                                     foundation::Error* error) {
    Statement statement(m_connection, "INSERT INTO sources(name, type) VALUES (?1, ?2)");
    statement.bind(1, name).bind(2, type);
    if (!statement.run()) {
        report(statement, error);
        return std::nullopt;
    }
    return sqlite3_last_insert_rowid(m_connection);
}

bool AddressBookDatabase::removeSource(qint64 sourceId, foundation::Error* error) {
    return inWriteTransaction(
        [this, sourceId, error] {
            Statement remove(m_connection, "DELETE FROM sources WHERE id = ?1");
            remove.bind(1, sourceId);
            if (!remove.run())
                return report(remove, error);
            const std::optional<QString> defaultSource = setting(kDefaultSourceSetting, error);
            if (!defaultSource)
                return false;
            if (defaultSource->toLongLong() != sourceId)
                return true;
            Statement first(m_connection, "SELECT min(id) FROM sources");
            if (!first.next())
                return report(first, error);
            return setSetting(kDefaultSourceSetting, QString::number(first.integer(0)), error);
        },
        error);
}

} // namespace addressbook
