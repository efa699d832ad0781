#pragma once
// Shared by the store suites: a scratch folder per test, a pinned clock, debts in one line, and a
// plain connection of the test's own for looking at the file behind the store's back.

#include "store/PlanStore.h"

#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTimeZone>
#include <QTest>
#include <QVariant>

#include <functional>

namespace quenlow::test {

inline const QDateTime PinnedNow(QDate(2026, 12, 16), QTime(21, 30, 5, 250), Qt::UTC);

inline StoreOptions OptionsFor(const QString& path, std::function<QDateTime()> clock = [] { return PinnedNow; })
{
    return { path, std::move(clock) };
}

inline Debt MakeDebt(const std::string& name, std::int32_t apr, std::int64_t balance, std::int64_t monthly,
    std::int64_t minimum, const std::string& note = {})
{
    return { name, apr, balance, monthly, minimum, note };
}

inline QByteArray FileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline bool WriteFileBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

// The test's own connection to a database file, removed again at the end of the scope.
class RawConnection {
public:
    explicit RawConnection(const QString& path, const QString& options = {})
        : name_(QStringLiteral("test-raw-%1").arg(++count()))
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name_);
        db.setDatabaseName(path);
        db.setConnectOptions(options);
        opened_ = db.open();
    }
    ~RawConnection()
    {
        {
            QSqlDatabase db = QSqlDatabase::database(name_, false);
            db.close();
        }
        QSqlDatabase::removeDatabase(name_);
    }
    RawConnection(const RawConnection&) = delete;
    RawConnection& operator=(const RawConnection&) = delete;

    bool opened() const { return opened_; }
    QSqlDatabase db() const { return QSqlDatabase::database(name_, false); }
    // The first value of the first row, or "(error: ...)".
    QString value(const QString& sql) const
    {
        QSqlQuery query(db());
        if (!query.exec(sql))
            return QStringLiteral("(error: %1)").arg(query.lastError().text());
        return query.next() ? query.value(0).toString() : QString();
    }
    bool exec(const QString& sql) const
    {
        QSqlQuery query(db());
        return query.exec(sql);
    }

private:
    static int& count()
    {
        static int n = 0;
        return n;
    }
    QString name_;
    bool opened_ = false;
};

// Every statement of an SQL script (statements end with ";" at a line's end), run in order.
inline bool RunScript(const QString& databasePath, const QString& scriptPath)
{
    QFile script(scriptPath);
    if (!script.open(QIODevice::ReadOnly | QIODevice::Text))
        return false;
    RawConnection raw(databasePath);
    if (!raw.opened())
        return false;
    QString statement;
    const QStringList lines = QString::fromUtf8(script.readAll()).split(u'\n');
    for (const QString& line : lines) {
        if (line.trimmed().startsWith(QLatin1String("--")))
            continue;
        statement += line + u'\n';
        if (line.trimmed().endsWith(u';')) {
            if (!raw.exec(statement))
                return false;
            statement.clear();
        }
    }
    return true;
}

}  // namespace quenlow::test
