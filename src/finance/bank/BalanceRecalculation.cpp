#include "finance/bank/BalanceRecalculation.h"

#include "db/DatabaseError.h"
#include "db/UnitOfWork.h"
#include "finance/bank/BankSql.h"

#include <QVariantMap>

#include <vector>

namespace kv::finance::bank {

namespace {

struct Movimento {
    int registro = 0;
    QString tipo;
    QString origem;
};

QVariantMap faixaDe(int conta, const QDate& inicio, const QDate& fim)
{
    return {
        {QStringLiteral("CONTA"), conta}, {QStringLiteral("INICIO"), inicio}, {QStringLiteral("FIM"), fim}};
}

// Holding the account's row keeps other postings to it (their balance
// triggers take the same row) waiting until the unit ends.
void travarConta(db::UnitOfWork& work, int conta)
{
    QSqlQuery trava = executarNaUnidade(
        work, QStringLiteral("select CT_REGISTRO from CONTAS where CT_REGISTRO = :CONTA with lock"),
        {{QStringLiteral("CONTA"), conta}});
    if (!trava.next())
        throw db::DatabaseError(QStringLiteral("Conta não Encontrada."));
    trava.finish();
}

// The account's rows of the range written again from its movements; the
// number of rows the range then holds.
int reconstruir(db::UnitOfWork& work, const QVariantMap& faixa)
{
    executarNaUnidade(work, QStringLiteral("execute procedure KV_BANCOSLD_RECALCULAR(:CONTA, :INICIO, :FIM)"),
                      faixa);
    QSqlQuery linhas = executarNaUnidade(
        work,
        QStringLiteral(
            "select count(*) from BANCOSLD where CT_REGISTRO = :CONTA and SB_DATA between :INICIO and :FIM"),
        faixa);
    const int gravados = linhas.next() ? linhas.value(0).toInt() : 0;
    linhas.finish();
    return gravados;
}

}  // namespace

int BalanceRecalculation::RecalculoSaldosAlternativo(int conta, const QDate& inicio, const QDate& fim)
{
    if (!inicio.isValid() || !fim.isValid())
        throw db::DatabaseError(QStringLiteral("Data Inválida."));
    db::UnitOfWork work;
    travarConta(work, conta);
    const int gravados = reconstruir(work, faixaDe(conta, inicio, fim));
    work.commit();
    return gravados;
}

BalanceRecalculation::Resultado BalanceRecalculation::executar(const Pedido& pedido,
                                                               const Progresso& progresso)
{
    if (!pedido.inicio.isValid() || !pedido.fim.isValid())
        throw db::DatabaseError(QStringLiteral("Data Inválida."));
    db::UnitOfWork work;
    Resultado resultado;
    travarConta(work, pedido.conta);

    const QString coluna =
        pedido.ordem == Ordem::Pagamento ? QStringLiteral("MB_DATALACTO") : QStringLiteral("MB_DATAEFETIVA");
    const QVariantMap faixa = faixaDe(pedido.conta, pedido.inicio, pedido.fim);
    std::vector<Movimento> movimentos;
    {
        QSqlQuery q =
            executarNaUnidade(work,
                              QStringLiteral("select MB_REGISTRO, MB_TIPO, MB_ORIGEM from BANCOMOV "
                                             "where CT_REGISTRO = :CONTA and %1 between :INICIO and :FIM "
                                             "order by %1, MB_REGISTRO")
                                  .arg(coluna),
                              faixa);
        while (q.next())
            movimentos.push_back(
                {q.value(0).toInt(), q.value(1).toString().trimmed(), q.value(2).toString().trimmed()});
    }

    const int total = int(movimentos.size());
    for (const Movimento& m : movimentos) {
        if (m.origem == QLatin1String("B")) {
            // A money-in settlement belongs to a receivable, any other to a
            // payable; a title of the other side pointing at it does not keep it.
            const QString titulos =
                m.tipo == QLatin1String("D") ? QStringLiteral("CLITITULOS") : QStringLiteral("FORTITULOS");
            const QVariantMap chave{{QStringLiteral("MOVIMENTO"), m.registro}};
            QSqlQuery titulo = executarNaUnidade(
                work, QStringLiteral("select first 1 1 from %1 where MB_REGISTRO = :MOVIMENTO").arg(titulos),
                chave);
            const bool apontado = titulo.next();
            titulo.finish();
            if (!apontado) {
                executarNaUnidade(work, QStringLiteral("delete from BANCOMOV where MB_REGISTRO = :MOVIMENTO"),
                                  chave);
                ++resultado.movimentosExcluidos;
            }
        }
        ++resultado.movimentosExaminados;
        if (progresso)
            progresso(resultado.movimentosExaminados, total);
    }

    resultado.saldosGravados = reconstruir(work, faixa);
    work.commit();
    return resultado;
}

}  // namespace kv::finance::bank
