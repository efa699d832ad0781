#pragma once
// One transaction for a scope: begun when made, rolled back when the scope ends without commit(),
// so no path out of a change (an error, an early return) leaves it open.

#include <QSqlDatabase>
#include <QSqlError>

namespace quenlow {

class Transaction final {
public:
    explicit Transaction(QSqlDatabase& db) : db_(db), begun_(db.transaction())
    {
        if (!begun_)
            error_ = db.lastError();
    }
    ~Transaction()
    {
        if (begun_ && !committed_)
            db_.rollback();
    }
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    /// False when the transaction could not be begun; error() says why.
    bool begun() const { return begun_; }
    /// True once the changes are in the file; on false, error() says why and the end of the
    /// scope rolls them back.
    bool commit()
    {
        if (!begun_ || committed_)
            return committed_;
        committed_ = db_.commit();
        if (!committed_)
            error_ = db_.lastError();
        return committed_;
    }
    QSqlError error() const { return error_; }

private:
    QSqlDatabase& db_;
    bool begun_ = false;
    bool committed_ = false;
    QSqlError error_;
};

}  // namespace quenlow
