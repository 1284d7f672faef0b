#include "finance/bank/BalanceRecalculation.h"

#include "db/DatabaseError.h"
#include "db/Statement.h"
#include "db/UnitOfWork.h"
#include "finance/bank/BankSql.h"

#include <QVariantMap>

#include <vector>

namespace kv::finance::bank {

namespace {

struct Movimento {
    int registro = 0;
    bool orfao = false;  // a settlement movement no title points at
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
    if (!db::nextRow(trava))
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
    const int gravados = db::nextRow(linhas) ? linhas.value(0).toInt() : 0;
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
    // A money-in settlement belongs to a receivable, any other to a payable;
    // a title of the other side pointing at it does not keep it. The test is
    // part of the one select (indexed on the titles' movement key), so the
    // run costs the same per movement however many titles there are.
    std::vector<Movimento> movimentos;
    {
        QSqlQuery q = executarNaUnidade(
            work,
            QStringLiteral(
                "select M.MB_REGISTRO, case when M.MB_ORIGEM = 'B' and not exists ("
                "  select 1 from CLITITULOS T where M.MB_TIPO = 'D' and T.MB_REGISTRO = M.MB_REGISTRO)"
                " and not exists ("
                "  select 1 from FORTITULOS T where M.MB_TIPO is distinct from 'D'"
                "   and T.MB_REGISTRO = M.MB_REGISTRO) then 1 else 0 end "
                "from BANCOMOV M "
                "where M.CT_REGISTRO = :CONTA and M.%1 between :INICIO and :FIM "
                "order by M.%1, M.MB_REGISTRO")
                .arg(coluna),
            faixa);
        while (db::nextRow(q))
            movimentos.push_back({q.value(0).toInt(), q.value(1).toInt() == 1});
    }

    const int total = int(movimentos.size());
    for (const Movimento& m : movimentos) {
        if (m.orfao) {
            executarNaUnidade(work, QStringLiteral("delete from BANCOMOV where MB_REGISTRO = :MOVIMENTO"),
                              {{QStringLiteral("MOVIMENTO"), m.registro}});
            ++resultado.movimentosExcluidos;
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
