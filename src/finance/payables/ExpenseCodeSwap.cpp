#include "finance/payables/ExpenseCodeSwap.h"

#include "db/DataSet.h"
#include "db/Transaction.h"

#include <stdexcept>

namespace kv::finance::payables {

db::DataSet* ExpenseCodeSwap::criarQryTitulos(QObject* parent)
{
    auto* ds = new db::DataSet(parent);
    ds->setObjectName(QStringLiteral("QryTitulos"));
    ds->setSql(QStringLiteral("select TIT.TI_REGISTRO, TIT.TI_DTAEMISSAO, FORN.FO_RAZAO, TIT.TI_DUPLICATA,\n"
                              "       TIT.TI_VLRTITULO, TIT.TI_DTAVENCIMENTO, TIT.TI_DTABAIXA\n"
                              "from FORTITITENS ITENS\n"
                              "join FORTITULOS TIT on TIT.TI_REGISTRO = ITENS.TI_REGISTRO\n"
                              "left join FORNECEDORES FORN on FORN.CFCODIGO = TIT.CFCODIGO\n"
                              "where ITENS.DS_REGISTRO = :Despesa\n"
                              "order by TIT.TI_DTAEMISSAO, TIT.TI_REGISTRO, ITENS.IT_REGISTRO"));
    return ds;
}

db::DataSet* ExpenseCodeSwap::criarQryDespesasNovas(QObject* parent)
{
    auto* ds = new db::DataSet(parent);
    ds->setObjectName(QStringLiteral("QryDespesasNovas"));
    // Only the old code's registry company: a line moved to another
    // company's expense would fall out of that company's reports.
    ds->setSql(QStringLiteral(
        "select F_FORMATACODIGO(D.DS_COD1, 3) || '.' || F_FORMATACODIGO(D.DS_COD2, 3) DESPESA,\n"
        "       D.DS_DESC1, D.DS_REGISTRO\n"
        "from DESPESAS D join DESPESAS A on A.CECODEMP is not distinct from D.CECODEMP\n"
        "where A.DS_REGISTRO = :DespesaAntiga and D.DS_REGISTRO <> A.DS_REGISTRO\n"
        "order by D.DS_COD1, D.DS_COD2"));
    return ds;
}

int ExpenseCodeSwap::trocar(int despesaAntiga, int despesaNova)
{
    if (despesaNova == despesaAntiga)
        throw std::invalid_argument("an expense cannot replace itself");
    db::DataSet nova(QStringLiteral(
        "select F_FORMATACODIGO(N.DS_COD1, 3) || F_FORMATACODIGO(N.DS_COD2, 3) CODIGO, N.DS_DESC1\n"
        "from DESPESAS N join DESPESAS A on A.CECODEMP is not distinct from N.CECODEMP\n"
        "where N.DS_REGISTRO = :Nova and A.DS_REGISTRO = :Antiga"));
    nova.setParam(QStringLiteral("Nova"), despesaNova);
    nova.setParam(QStringLiteral("Antiga"), despesaAntiga);
    nova.open();
    if (nova.isEmpty())
        throw std::invalid_argument("the new expense is not in the old one's expense table");

    db::Transaction t;
    db::DataSet update(QStringLiteral("update FORTITITENS set DS_REGISTRO = :Nova, IT_DESCRICAO = :Descricao,\n"
                                      "       IT_RECEITA = :Codigo\n"
                                      "where DS_REGISTRO = :Antiga"));
    update.setParam(QStringLiteral("Nova"), despesaNova);
    update.setParam(QStringLiteral("Descricao"), nova.value(QStringLiteral("DS_DESC1")));
    update.setParam(QStringLiteral("Codigo"), nova.value(QStringLiteral("CODIGO")).toString());
    update.setParam(QStringLiteral("Antiga"), despesaAntiga);
    const int linhas = update.execSql();
    t.commit();
    return linhas;
}

}  // namespace kv::finance::payables
