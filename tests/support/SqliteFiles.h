#pragma once

// Runs SQL on, and reads, an address-book file behind the back of the code under test. For test
// programs that link SQLite.

#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <QMap>
#include <QString>

#include <sqlite3.h>

inline void runSql(const QString& path, const char* sql) {
    sqlite3* database = nullptr;
    ASSERT_EQ(sqlite3_open(QFile::encodeName(path).constData(), &database), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(database, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(database);
    sqlite3_close(database);
}

// From now on the file refuses to store an answer to the access prompt: the store's write of it fails.
inline void refuseStoringTheAccessAnswer(const QString& path) {
    runSql(path, "CREATE TRIGGER refuse BEFORE INSERT ON settings"
                 " WHEN NEW.key = 'access' BEGIN SELECT RAISE(ABORT, 'refused'); END");
}

// Every stored contact's vCard text by its record id, as the file holds it.
inline QMap<qint64, QByteArray> storedVCards(const QString& path) {
    sqlite3* connection = nullptr;
    sqlite3_open(QFile::encodeName(path).constData(), &connection);
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(connection, "SELECT id, vcard FROM contacts", -1, &statement, nullptr);
    QMap<qint64, QByteArray> rows;
    while (sqlite3_step(statement) == SQLITE_ROW) {
        rows.insert(sqlite3_column_int64(statement, 0),
                    QByteArray(static_cast<const char*>(sqlite3_column_blob(statement, 1)),
                               sqlite3_column_bytes(statement, 1)));
    }
    sqlite3_finalize(statement);
    sqlite3_close(connection);
    return rows;
}
