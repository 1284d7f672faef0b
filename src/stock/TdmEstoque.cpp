/*
 * Runs the database's stock procedures and hands back their results. Postings bind a Movimento or
 * Contagem field by field to a stored procedure, while balances and costs are read by selects
 * whose parameters come from chave and whose first row is read by primeiroDecimal. TdmEstoque has
 * no fields, so an answer depends on the arguments and the database alone. Nothing here commits or
 * catches an error; both are left to the caller.
 */
#include "stock/TdmEstoque.h"

#include "db/DataSet.h"
#include "db/StoredProcedure.h"

#include <QVariant>

namespace kv::stock {

namespace {

// An empty text becomes an invalid QVariant, the form used here for null. A text of blanks is not
// empty and goes through as it is.
QVariant textoOuNulo(const QString& s)
{
    return s.isEmpty() ? QVariant() : QVariant(s);
}

// The map's keys are the parameter names and campo must be a column of the select. A query without
// rows gives a default Decimal, not an error.
Decimal primeiroDecimal(const QString& sql, const QVariantMap& params, const char* campo)
{
    db::DataSet q(sql);
    for (auto it = params.begin(); it != params.end(); ++it)
        q.setParam(it.key(), it.value());
    q.open();
    return q.isEmpty() ? Decimal() : q.field(QString::fromLatin1(campo)).asDecimal();
}

// The parameters common to the balance and cost queries. D is the division and DATA the day, sent
// as a timestamp at 00:00. Queries bounded by a movement add ID to the map themselves.
QVariantMap chave(const QString& empresa, int divisao, int produto, const QDate& data)
{
    return {{QStringLiteral("E"), empresa},
            {QStringLiteral("D"), divisao},
            {QStringLiteral("P"), produto},
            {QStringLiteral("DATA"), QDateTime(data, QTime(0, 0))}};
}

}  // namespace

std::shared_ptr<TdmEstoque> TdmEstoque::compartilhado()
{
    // A weak pointer does not keep the object alive. When the last holder lets go, lock() gives
    // null and the next call makes a new instance, so a form must keep the returned pointer for as
    // long as it wants to share it.
    static std::weak_ptr<TdmEstoque> instancia;
    std::shared_ptr<TdmEstoque> atual = instancia.lock();
    if (!atual) {
        atual = std::make_shared<TdmEstoque>();
        instancia = atual;
    }
    return atual;
}

int TdmEstoque::NovoDocumento() const
{
    db::StoredProcedure sp(QStringLiteral("SP_GENERATOR_MOV_ESTOQUE"));
    // The number is the procedure's output REGISTRO; a value that does not convert to an integer
    // gives 0.
    return sp.execute().value(QStringLiteral("REGISTRO")).toInt();
}

// Each field goes to the parameter of the same name, so a field added to Movimento reaches the
// database only once it is bound here. TP_CLI_FOR, EM_OBSERVACAO and ALTERA_CUSTO are sent as null
// when empty; the other texts, such as EM_LOTE and PR_SERIE, are sent as they stand, even empty.
void TdmEstoque::IncluirMovimento(const Movimento& m) const
{
    db::StoredProcedure sp(QStringLiteral("ESTOQUE_INCLUIR_MOVIMENTO"));
    sp.setParam(QStringLiteral("CECODEMP"), m.CECODEMP);
    sp.setParam(QStringLiteral("DV_REGISTRO"), m.DV_REGISTRO);
    sp.setParam(QStringLiteral("PR_REGISTRO"), m.PR_REGISTRO);
    sp.setParam(QStringLiteral("EMT_REGISTRO"), m.EMT_REGISTRO);
    sp.setParam(QStringLiteral("EM_DATA"), m.EM_DATA);
    sp.setParam(QStringLiteral("EM_QTDE"), m.EM_QTDE);
    sp.setParam(QStringLiteral("EM_CUSTO_TOTAL"), m.EM_CUSTO_TOTAL);
    sp.setParam(QStringLiteral("US_REGISTRO"), m.US_REGISTRO);
    sp.setParam(QStringLiteral("EM_ICMS"), m.EM_ICMS);
    sp.setParam(QStringLiteral("EM_VALORICMS"), m.EM_VALORICMS);
    sp.setParam(QStringLiteral("EM_IPI"), m.EM_IPI);
    sp.setParam(QStringLiteral("EM_VALORIPI"), m.EM_VALORIPI);
    sp.setParam(QStringLiteral("EM_UNITARIO"), m.EM_UNITARIO);
    sp.setParam(QStringLiteral("EM_LOTE"), m.EM_LOTE);
    sp.setParam(QStringLiteral("NF_TIPO"), m.NF_TIPO);
    sp.setParam(QStringLiteral("NF_NUMERO"), m.NF_NUMERO);
    sp.setParam(QStringLiteral("IT_NUMERO"), m.IT_NUMERO);
    sp.setParam(QStringLiteral("PR_SERIE"), m.PR_SERIE);
    sp.setParam(QStringLiteral("NO_REGISTRO"), m.NO_REGISTRO);
    sp.setParam(QStringLiteral("CFCODIGO"), m.CFCODIGO);
    sp.setParam(QStringLiteral("TP_CLI_FOR"), textoOuNulo(m.TP_CLI_FOR));
    sp.setParam(QStringLiteral("VE_REGISTRO"), m.VE_REGISTRO);
    sp.setParam(QStringLiteral("FO_REGISTRO"), m.FO_REGISTRO);
    sp.setParam(QStringLiteral("OP_REGISTRO"), m.OP_REGISTRO);
    sp.setParam(QStringLiteral("EM_OBSERVACAO"), textoOuNulo(m.EM_OBSERVACAO));
    sp.setParam(QStringLiteral("EMT_TIPO"), m.EMT_TIPO);
    // The one parameter without a field in Movimento: it stays null because the database gives the
    // movement its number.
    sp.setParam(QStringLiteral("EM_ID"), QVariant());
    sp.setParam(QStringLiteral("EM_CUSTO"), m.EM_CUSTO);
    sp.setParam(QStringLiteral("EM_CUSTO_MEDIO"), m.EM_CUSTO_MEDIO);
    sp.setParam(QStringLiteral("EM_VLRFRETE"), m.EM_VLRFRETE);
    sp.setParam(QStringLiteral("EM_VLRSEGURO"), m.EM_VLRSEGURO);
    sp.setParam(QStringLiteral("EM_VLROUTROS"), m.EM_VLROUTROS);
    sp.setParam(QStringLiteral("EM_VLRICMSRET"), m.EM_VLRICMSRET);
    sp.setParam(QStringLiteral("EM_VLRCOFINS"), m.EM_VLRCOFINS);
    sp.setParam(QStringLiteral("EM_VLRPIS"), m.EM_VLRPIS);
    sp.setParam(QStringLiteral("NF_DEVOLUCAO"), m.NF_DEVOLUCAO);
    sp.setParam(QStringLiteral("ALTERA_CUSTO"), textoOuNulo(m.ALTERA_CUSTO));
    sp.execute();
}

// Posts a count through a procedure of its own, which also takes the earlier balance and cost.
// Contagem has no type fields, since NF_TIPO and EMT_TIPO are fixed to "I" here. The company code
// is trimmed, which IncluirMovimento does not do.
void TdmEstoque::LancarInventario(const Contagem& c) const
{
    db::StoredProcedure sp(QStringLiteral("ESTOQUE_LANCAR_INVENTARIO"));
    sp.setParam(QStringLiteral("CECODEMP"), c.CECODEMP.trimmed());
    sp.setParam(QStringLiteral("DV_REGISTRO"), c.DV_REGISTRO);
    sp.setParam(QStringLiteral("PR_REGISTRO"), c.PR_REGISTRO);
    sp.setParam(QStringLiteral("EMT_REGISTRO"), c.EMT_REGISTRO);
    sp.setParam(QStringLiteral("EM_DATA"), c.EM_DATA);
    sp.setParam(QStringLiteral("EM_QTDE"), c.EM_QTDE);
    sp.setParam(QStringLiteral("EM_CUSTO_TOTAL"), c.EM_CUSTO_TOTAL);
    sp.setParam(QStringLiteral("US_REGISTRO"), c.US_REGISTRO);
    sp.setParam(QStringLiteral("EM_UNITARIO"), c.EM_UNITARIO);
    sp.setParam(QStringLiteral("NF_TIPO"), QStringLiteral("I"));
    sp.setParam(QStringLiteral("NF_NUMERO"), c.NF_NUMERO);
    sp.setParam(QStringLiteral("IT_NUMERO"), c.IT_NUMERO);
    sp.setParam(QStringLiteral("EM_OBSERVACAO"), textoOuNulo(c.EM_OBSERVACAO));
    sp.setParam(QStringLiteral("EMT_TIPO"), QStringLiteral("I"));
    sp.setParam(QStringLiteral("EM_CUSTO"), c.EM_CUSTO);
    sp.setParam(QStringLiteral("EM_CUSTO_MEDIO"), c.EM_CUSTO_MEDIO);
    sp.setParam(QStringLiteral("SALDO_ANT"), c.SALDO_ANT);
    sp.setParam(QStringLiteral("CUSTO_ANT"), c.CUSTO_ANT);
    sp.execute();
}

Decimal TdmEstoque::ObterSaldo(const QString& empresa, int divisao, int produto, const QDate& data) const
{
    return primeiroDecimal(QStringLiteral("select SALDO from ESTOQUE_OBTER_SALDO(:E, :D, :P, :DATA, 1)"),
                           chave(empresa, divisao, produto, data), "SALDO");
}

// Adds the movement to the common parameters; the procedure takes it last, after the date.
Decimal TdmEstoque::ObterSaldoAtual(const QString& empresa, int divisao, int produto, const QDate& data,
                                    int emId) const
{
    QVariantMap p = chave(empresa, divisao, produto, data);
    p.insert(QStringLiteral("ID"), emId);
    return primeiroDecimal(QStringLiteral("select SALDO from ESTOQUE_OBTER_SALDO_ATU(:E, :D, :P, :DATA, :ID)"), p,
                           "SALDO");
}

// This procedure takes the movement before the date, the reverse of ESTOQUE_OBTER_SALDO_ATU. The
// order in the SQL text decides which argument is which; the order in the map does not matter,
// since values are bound by name.
Decimal TdmEstoque::UltimoCustoMedio(const QString& empresa, int divisao, int produto, int emId,
                                     const QDate& data) const
{
    QVariantMap p = chave(empresa, divisao, produto, data);
    p.insert(QStringLiteral("ID"), emId);
    return primeiroDecimal(
        QStringLiteral("select ULTIMO_CUSTO from SP_ULTIMO_CUSTO_MEDIO(:E, :D, :P, :ID, :DATA)"), p,
        "ULTIMO_CUSTO");
}

// Sends the moment with its time, where the balance queries cut it to the day, so two postings on
// one day can get different answers.
bool TdmEstoque::PermiteRetroativo(const QString& empresa, int divisao, int produto, int tipo,
                                   const QDateTime& data, int emId) const
{
    db::StoredProcedure sp(QStringLiteral("ESTOQUE_PERMITE_RETROATIVO"));
    sp.setParam(QStringLiteral("CECODEMP"), empresa);
    sp.setParam(QStringLiteral("DV_REGISTRO"), divisao);
    sp.setParam(QStringLiteral("PR_REGISTRO"), produto);
    sp.setParam(QStringLiteral("EMT_REGISTRO"), tipo);
    sp.setParam(QStringLiteral("EM_DATA"), data);
    sp.setParam(QStringLiteral("EM_ID"), emId);
    // Any number other than 0 allows the posting; a result that does not convert to an integer
    // counts as 0 and refuses it.
    return sp.execute().value(QStringLiteral("RESULTADO")).toInt() != 0;
}

// Compares full timestamps: for 10 March, a movement at 00:00 of that day counts and one at 08:30
// does not. The result is the highest number, which need not belong to the latest date. An
// aggregate without group by gives one row even when no movement matches, with ULTIMO null.
int TdmEstoque::UltimoMovimentoAte(const QDate& data)
{
    db::DataSet q(QStringLiteral("select max(EM_ID) as ULTIMO from ESTOQUE_MOVIMENTO_DETALHE where EM_DATA <= :D"));
    q.setParam(QStringLiteral("D"), QDateTime(data, QTime(0, 0)));
    q.open();
    return q.isEmpty() ? 0 : q.field(QStringLiteral("ULTIMO")).asInteger();
}

}  // namespace kv::stock
