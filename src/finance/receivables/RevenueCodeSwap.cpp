/*
 * Supplies the queries and the update that move receivable lines from one revenue key to another.
 * The list of affected lines has its own SQL here, while the candidate codes and the rewrite are
 * delegated to one LineCodeSwap configured for the revenue tables. The queries are only prepared,
 * so the caller binds their parameter and opens them.
 */
#include "finance/receivables/RevenueCodeSwap.h"

#include "db/DataSet.h"
#include "finance/titles/LineCodeSwap.h"

namespace kv::finance::receivables {

// Gives one row per line, not per title: a title with two lines of the same revenue appears twice.
// The inner joins leave out lines whose title has no matching client.
db::DataSet* RevenueCodeSwap::criarQryTitulos(QObject* parent)
{
    auto* ds = new db::DataSet(parent);
    ds->setObjectName(QStringLiteral("QryTitulos"));
    ds->setSql(
        QStringLiteral("select TIT.TI_REGISTRO, TIT.TI_DTAEMISSAO, TIT.TI_DUPLICATA, TIT.TI_VLRTITULO,\n"
                       "       TIT.TI_DTAVENCIMENTO, TIT.TI_DTABAIXA, CLIENTES.CL_FANTASIA,\n"
                       "       ITENS.IT_RECEITA, ITENS.RE_REGISTRO\n"
                       "from CLITITITENS ITENS, CLITITULOS TIT, CLIENTES\n"
                       "where ITENS.TI_REGISTRO = TIT.TI_REGISTRO and\n"
                       "      TIT.CFCODIGO = CLIENTES.CFCODIGO and\n"
                       "      ITENS.RE_REGISTRO = :Receita\n"
                       "order by TIT.TI_DTAEMISSAO, TIT.TI_REGISTRO"));
    return ds;
}

namespace {

// Both the candidate list and the swap use this one configuration, so they work on the same tables
// and prefix.
const titles::LineCodeSwap& troca()
{
    static const titles::LineCodeSwap t{QStringLiteral("RECEITAS"),
                                        QStringLiteral("RE"),
                                        QStringLiteral("CLITITITENS"),
                                        QStringLiteral("QryReceitasNovas"),
                                        QStringLiteral("RECEITA"),
                                        QStringLiteral("ReceitaAntiga"),
                                        false,
                                        "a revenue cannot replace itself",
                                        "the new revenue does not exist"};
    return t;
}

}  // namespace

db::DataSet* RevenueCodeSwap::criarQryReceitasNovas(QObject* parent)
{
    return troca().criarCodigosNovos(parent);
}

// Only the outer blanks and the points go; nothing is padded, so "001.002" becomes "001002" but
// "1.2" becomes "12".
QString RevenueCodeSwap::codigoSemPonto(const QString& receita)
{
    QString codigo = receita.trimmed();
    codigo.remove(QLatin1Char('.'));
    return codigo;
}

// Takes registry keys (RE_REGISTRO), not the six-digit codes.
int RevenueCodeSwap::trocar(int receitaAntiga, int receitaNova)
{
    return troca().trocar(receitaAntiga, receitaNova);
}

}  // namespace kv::finance::receivables
