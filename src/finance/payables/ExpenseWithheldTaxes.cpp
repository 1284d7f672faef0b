/*
 * Maintains the links between an expense code and the withheld taxes it triggers. The query lists
 * the links of one expense together with their keys, and remover takes such a link key
 * (IRD_REGISTRO), not the key of the tax or of the expense.
 */
#include "finance/payables/ExpenseWithheldTaxes.h"

#include "db/DataSet.h"
#include "registries/BoundStatement.h"

namespace kv::finance::payables {

db::DataSet* ExpenseWithheldTaxes::criarQryRetencoes(QObject* parent)
{
    auto* ds = new db::DataSet(parent);
    ds->setObjectName(QStringLiteral("QryRetencoes"));
    // DESPESAS is joined twice because a tax names two expenses, one for withholding and one for
    // collection; the left joins keep a link whose tax lacks either. "order by 4, 5" refers to
    // column positions, so inserting a column before them changes the sorting.
    ds->setSql(QStringLiteral(
        "select R.IRD_REGISTRO, I.IP_REGISTRO, I.IP_COD_RECOLHIMENTO,\n"
        "       DR.DS_DESC1 DES_RETENCAO, DC.DS_DESC1 DES_RECOLHIMENTO\n"
        "from TAB_IMPOSTORETIDOXDESPESA R\n"
        "join IMPOSTO_CPAGAR I on I.IP_REGISTRO = R.ID_IMPOSTO_PAGAR\n"
        "left join DESPESAS DR on DR.DS_REGISTRO = I.DS_REGISTRO\n"
        "left join DESPESAS DC on DC.DS_REGISTRO = I.DS_NOVA_DESPESA\n"
        "where R.ID_DESPESA = :Despesa\n"
        "order by 4, 5"));
    return ds;
}

void ExpenseWithheldTaxes::incluir(int despesa, int imposto, const QString& empresa)
{
    registries::executarComValores(
        QStringLiteral("insert into TAB_IMPOSTORETIDOXDESPESA (ID_DESPESA, ID_IMPOSTO_PAGAR, CECODEMP) "
                       "values (:Despesa, :Imposto, :Empresa)"),
        {{QStringLiteral("Despesa"), despesa}, {QStringLiteral("Imposto"), imposto}, {QStringLiteral("Empresa"), empresa}});
}

void ExpenseWithheldTaxes::remover(int registro)
{
    if (registro <= 0)
        return;
    registries::executarComValores(QStringLiteral("delete from TAB_IMPOSTORETIDOXDESPESA where IRD_REGISTRO = :Registro"),
                                   {{QStringLiteral("Registro"), registro}});
}

}  // namespace kv::finance::payables
