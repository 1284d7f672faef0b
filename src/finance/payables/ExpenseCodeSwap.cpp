/*
 * Lists the payable lines that use one expense code and moves them to another code. One query
 * shows the affected lines, a second offers the codes they may move to, and trocar does the
 * rewrite. The last two go through one shared LineCodeSwap, so the codes offered and the rewrite
 * work from the same table and column names.
 */
#include "finance/payables/ExpenseCodeSwap.h"

#include "db/DataSet.h"
#include "finance/titles/LineCodeSwap.h"

namespace kv::finance::payables {

db::DataSet* ExpenseCodeSwap::criarQryTitulos(QObject* parent)
{
    auto* ds = new db::DataSet(parent);
    ds->setObjectName(QStringLiteral("QryTitulos"));
    // One row comes back per line, not per title: a title with two lines of the expense appears
    // twice, with IT_REGISTRO fixing their order. The left join keeps lines whose title has no
    // matching supplier.
    ds->setSql(QStringLiteral("select TIT.TI_REGISTRO, TIT.TI_DTAEMISSAO, FORN.FO_RAZAO, TIT.TI_DUPLICATA,\n"
                              "       TIT.TI_VLRTITULO, TIT.TI_DTAVENCIMENTO, TIT.TI_DTABAIXA\n"
                              "from FORTITITENS ITENS\n"
                              "join FORTITULOS TIT on TIT.TI_REGISTRO = ITENS.TI_REGISTRO\n"
                              "left join FORNECEDORES FORN on FORN.CFCODIGO = TIT.CFCODIGO\n"
                              "where ITENS.DS_REGISTRO = :Despesa\n"
                              "order by TIT.TI_DTAEMISSAO, TIT.TI_REGISTRO, ITENS.IT_REGISTRO"));
    return ds;
}

namespace {

// Built on the first call and reused by each later one.
const titles::LineCodeSwap& troca()
{
    static const titles::LineCodeSwap t{QStringLiteral("DESPESAS"),
                                        QStringLiteral("DS"),
                                        QStringLiteral("FORTITITENS"),
                                        QStringLiteral("QryDespesasNovas"),
                                        QStringLiteral("DESPESA"),
                                        QStringLiteral("DespesaAntiga"),
                                        true,
                                        "an expense cannot replace itself",
                                        "the new expense is not in the old one's expense table"};
    return t;
}

}  // namespace

db::DataSet* ExpenseCodeSwap::criarQryDespesasNovas(QObject* parent)
{
    return troca().criarCodigosNovos(parent);
}

int ExpenseCodeSwap::trocar(int despesaAntiga, int despesaNova)
{
    return troca().trocar(despesaAntiga, despesaNova);
}

}  // namespace kv::finance::payables
