/*
 * Replaces a product's opening stock balance for one day and brings the product's prices and cost
 * history in line with it. The reads at the top of gravarSaldoInicial decide every refusal before
 * the first write, so a returned refusal leaves the data as it was. The writes then follow in a
 * fixed order: old balance out, purchase data set, new balance posted, dollar values laid over the
 * product's, first cost row added if there is none. Nothing is committed here; that stays with the
 * caller's unit of work.
 */
#include "stock/SaldoInicial.h"

#include "common/MonthClosingChecks.h"
#include "db/DataSet.h"
#include "db/StoredProcedure.h"
#include "db/UnitOfWork.h"
#include "stock/RecalculoCustoMedio.h"

#include <QStringList>

namespace kv::stock {

namespace {

// Binds each pair by name, so the names must match the placeholders in sql. No row count comes
// back: a delete that finds no earlier balance is a normal case.
void executarSaldo(const QString& sql, const QList<std::pair<QString, QVariant>>& params)
{
    db::DataSet q(sql);
    for (const auto& [nome, valor] : params)
        q.setParam(nome, valor);
    q.execSql();
}

}  // namespace

RecusaSaldoInicial gravarSaldoInicial(db::UnitOfWork& work, const SaldoInicial& s)
{
    (void)work;  // every statement runs in the caller's unit
    using Tipo = RecusaSaldoInicial::Tipo;
    db::DataSet produto(QStringLiteral("select PR_REGISTRO from PRODUTOS where PR_REGISTRO = :P"));
    produto.setParam(QStringLiteral("P"), s.PR_REGISTRO);
    produto.open();
    // The key test also refuses 0, the default of an unfilled SaldoInicial, whatever the query
    // found.
    if (s.PR_REGISTRO <= 0 || produto.isEmpty())
        return {Tipo::ProdutoInexistente, QStringLiteral("Produto não encontrado.")};
    // If several operations share the code, the lowest OS_REGISTRO is taken, so the delete and the
    // posting below use the same one.
    db::DataSet operacao(QStringLiteral("select first 1 OS_REGISTRO from OPESTOQUE where OS_CODIGO = :C "
                                        "order by OS_REGISTRO"));
    operacao.setParam(QStringLiteral("C"), kCodigoSaldoInicial);
    operacao.open();
    if (operacao.isEmpty())
        return {Tipo::SemOperacao, QStringLiteral("Codigo 301 Operação de Estoque não Cadastrado.")};
    const qint64 os = operacao.field(QStringLiteral("OS_REGISTRO")).asInteger();
    const QDate dia = s.momento.date();
    if (MesFechadoEstoque(dia.month(), dia.year()))
        return {Tipo::MesFechado,
                QStringLiteral("Não é possível efetuar está operação, mês já está fechado.")};

    // data is the day without its time, to match the cast in the delete; the posting and the cost
    // row get the full momento.
    const QVariant empresa = s.CECODEMP, prod = s.PR_REGISTRO, op = os, data = dia;
    // The earlier opening balance of that day, whatever its time, so the
    // product's balance counts the day's once.
    executarSaldo(QStringLiteral("delete from SALDOESTOQUE where CECODEMP = :E and PR_REGISTRO = :P and "
                                 "OS_REGISTRO = :O and cast(SE_DATA as date) = :D"),
                  {{"E", empresa}, {"P", prod}, {"O", op}, {"D", data}});
    // Must run before the dollar update below, which writes the same column. With valor 50 and
    // compraDolar 10 the product ends at 10; with compraDolar 0 it stays at 50.
    executarSaldo(QStringLiteral("update PRODUTOS set PR_VLRCOMPRA = :V, PR_DTAULTIMACOMPRA = :D where "
                                 "PR_REGISTRO = :P"),
                  {{"V", QVariant::fromValue(s.valor)}, {"D", QDateTime(dia, QTime(0, 0))}, {"P", prod}});
    db::StoredProcedure lancar(QStringLiteral("SP_ESTOQUE_INSERT"));
    lancar.setParam(QStringLiteral("CECODEMP"), s.CECODEMP);
    lancar.setParam(QStringLiteral("PR_REGISTRO"), s.PR_REGISTRO);
    lancar.setParam(QStringLiteral("NF_DTAEMISSAO"), s.momento);
    lancar.setParam(QStringLiteral("IT_QUANTIDADE"), s.quantidade);
    lancar.setParam(QStringLiteral("IT_VLRUNITARIO"), s.valor);
    lancar.setParam(QStringLiteral("OS_REGISTRO"), os);
    lancar.setParam(QStringLiteral("TIPO_MOV"), 0);
    lancar.setParam(QStringLiteral("REGISTRO_TAB"), QVariant());
    lancar.setParam(QStringLiteral("REG_EXCLUIDO"), QVariant());
    lancar.execute();
    // Collects a SET item and its value together, so text and parameters stay in step. With both
    // dollar values above 0 the list joins to "PR_VLRCOMPRA = :C, PR_VLRVENDA = :V".
    QStringList dolar;
    QList<std::pair<QString, QVariant>> valores{{"P", prod}};
    if (s.compraDolar.sign() > 0) {
        dolar << QStringLiteral("PR_VLRCOMPRA = :C");
        valores.append({"C", QVariant::fromValue(s.compraDolar)});
    }
    if (s.vendaDolar.sign() > 0) {
        dolar << QStringLiteral("PR_VLRVENDA = :V");
        valores.append({"V", QVariant::fromValue(s.vendaDolar)});
    }
    // With no item the statement is skipped, since an update with an empty SET list is not valid
    // SQL.
    if (!dolar.isEmpty())
        executarSaldo(QStringLiteral("update PRODUTOS set %1 where PR_REGISTRO = :P").arg(dolar.join(", ")),
                      valores);
    // The first cost row marks where a product's cost history starts: a
    // product that has one in any company gets no other.
    db::DataSet custo(
        QStringLiteral("select first 1 1 as X from CUSTO_MEDIO_PRODUTO where PR_REGISTRO = :P"));
    custo.setParam(QStringLiteral("P"), s.PR_REGISTRO);
    custo.open();
    if (custo.isEmpty())
        executarSaldo(
            QStringLiteral("insert into CUSTO_MEDIO_PRODUTO (CECODEMP, PR_REGISTRO, CP_DATA) values "
                           "(:E, :P, :D)"),
            {{"E", empresa}, {"P", prod}, {"D", s.momento}});
    // A default refusal has the type Nenhuma and tests false, which tells the caller that the
    // balance was written.
    return {};
}

}  // namespace kv::stock
