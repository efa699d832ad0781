#pragma once
// What went wrong with the plans file, told in the program's own words from SQLite's result
// code: the user reads "the file is read-only", never a driver's message.

#include <QSqlError>
#include <QString>

namespace quenlow {

/// "the file is read-only", "the disk is full", "another program is using the file" ...
QString WhatWentWrong(const QSqlError& error);

/// SQLite's codes for a file that is not a database or is damaged (SQLITE_NOTADB,
/// SQLITE_CORRUPT); any other error (a full disk, no permission) says nothing about the file.
bool SaysTheFileIsBad(const QSqlError& error);

}  // namespace quenlow
