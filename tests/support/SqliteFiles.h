#pragma once

// Runs SQL on a database file behind the back of the code under test. For test programs that link
// SQLite.

#include <gtest/gtest.h>

#include <QFile>
#include <QString>

#include <sqlite3.h>

inline void runSql(const QString& path, const char* sql) {
    sqlite3* database = nullptr;
    ASSERT_EQ(sqlite3_open(QFile::encodeName(path).constData(), &database), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(database, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(database);
    sqlite3_close(database);
}
