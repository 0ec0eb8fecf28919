// What SQLite answers when a statement on the records fails, as the records' file reads it.
#pragma once

#include <QString>

class QSqlError;

namespace skerrow {

// SQLite's primary result codes: a statement it refuses, a damaged file, a file that is no database.
inline constexpr int SqlRefused = 1, SqlDamaged = 11, SqlNoDatabase = 26;

// The primary result code of an error (without its extended part), or -1 when it has none.
int SqlResultCode(const QSqlError& Error);

// The error in the player's words: SQLite's own text when it gives one.
QString SqlErrorWords(const QSqlError& Error);

} // namespace skerrow
