#include "store/StoreWords.h"

namespace quenlow {

namespace {

// SQLite's primary result codes (sqlite3.h); an extended code carries one in its low byte.
enum SqliteCode {
    Perm = 3,
    Busy = 5,
    Locked = 6,
    ReadOnly = 8,
    IoErr = 10,
    Corrupt = 11,
    Full = 13,
    CantOpen = 14,
    Auth = 23,
    NotADb = 26,
};

int PrimaryCode(const QSqlError& error)
{
    bool number = false;
    const int code = error.nativeErrorCode().toInt(&number);
    return number ? code & 0xff : -1;
}

}  // namespace

QString WhatWentWrong(const QSqlError& error)
{
    switch (PrimaryCode(error)) {
    case ReadOnly:
        return QStringLiteral("the file is read-only");
    case Busy:
    case Locked:
        return QStringLiteral("another program is using the file");
    case Full:
        return QStringLiteral("the disk is full");
    case IoErr:
        return QStringLiteral("the disk could not read or write it");
    case Corrupt:
    case NotADb:
        return QStringLiteral("the file is damaged");
    case CantOpen:
        return QStringLiteral("the file could not be opened");
    case Perm:
    case Auth:
        return QStringLiteral("permission was refused");
    case -1:
        return QStringLiteral("the database could not be reached");
    default:
        return QStringLiteral("an unexpected database error (code %1)").arg(PrimaryCode(error));
    }
}

bool SaysTheFileIsBad(const QSqlError& error)
{
    const int code = PrimaryCode(error);
    return code == NotADb || code == Corrupt;
}

}  // namespace quenlow
