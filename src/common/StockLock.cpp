#include "common/StockLock.h"

#include "db/Connection.h"
#include "db/DataSet.h"
#include "db/ServerFailureError.h"
#include "db/Statement.h"

#include <algorithm>

namespace kv {

namespace {

// The times a save begins again after another workstation's save of one of
// its products committed; each time it has waited for one more of them.
constexpr int kNovasTentativas = 5;

QList<int> chavesOrdenadas(QList<int> produtos)
{
    produtos.removeIf([](int p) { return p <= 0; });
    std::sort(produtos.begin(), produtos.end());
    produtos.erase(std::unique(produtos.begin(), produtos.end()), produtos.end());
    return produtos;
}

}  // namespace

QList<int> productsOfRows(const db::DataSet& itens)
{
    QList<int> out;
    if (!itens.isOpen())
        return out;
    const int coluna = itens.fieldIndex(QStringLiteral("PR_REGISTRO"));
    if (coluna < 0)
        return out;
    for (int linha = 0; linha < itens.recordCount(); ++linha)
        out << itens.value(linha, coluna).toInt();
    return out;
}

QList<int> storedProducts(const QString& sql, int chave)
{
    QList<int> out;
    if (chave <= 0)
        return out;
    db::DataSet q(sql);
    q.setParam(QStringLiteral("K"), chave);
    q.open();
    for (q.first(); !q.eof(); q.next())
        out << int(q.field(0).asInteger());
    return out;
}

void lockStockOf(const QList<int>& produtos)
{
    db::UnitOfWork* work = db::UnitOfWork::current();
    const QSqlDatabase base =
        work ? work->database() : db::connection(QString::fromLatin1(db::kMainConnection));
    for (int produto : chavesOrdenadas(produtos)) {
        const auto valor = [produto](const QString&) -> std::optional<QVariant> { return produto; };
        // An UPDATE, not the procedure, so that the wait is bounded by the
        // lock time-out like every write's.
        QSqlQuery q = db::executeStatement(
            base,
            QStringLiteral(
                "update ESTOQUE_PRODUTO_TRAVA set PR_REGISTRO = PR_REGISTRO where PR_REGISTRO = :P"),
            valor);
        if (q.numRowsAffected() == 0)
            db::executeStatement(
                base, QStringLiteral("insert into ESTOQUE_PRODUTO_TRAVA (PR_REGISTRO) values (:P)"), valor);
    }
}

std::unique_ptr<db::UnitOfWork> openUnitLockingStock(const QList<int>& produtos)
{
    for (int tentativa = 0;; ++tentativa) {
        auto work = std::make_unique<db::UnitOfWork>();
        try {
            lockStockOf(produtos);
            return work;
        } catch (const db::ServerFailureError& e) {
            if (e.failure() != db::ServerFailure::Conflict || !work->isOwner() ||
                tentativa >= kNovasTentativas)
                throw;
            // Rolled back as it goes; the next transaction sees the other's commit.
        }
    }
}

}  // namespace kv
