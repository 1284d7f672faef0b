/*
 * Moves title lines from one registry code to another, with SQL built from the table names and
 * column prefix held in the struct. One method prepares the list of codes to choose from; the
 * other checks the chosen code and rewrites the lines.
 */
#include "finance/titles/LineCodeSwap.h"

#include "db/DataSet.h"
#include "db/Transaction.h"

#include <stdexcept>

namespace kv::finance::titles {

// Row A is the old code and N the candidates. "is not distinct from" also pairs codes whose
// company is null, which "=" would drop. The data set comes back unopened: the caller sets
// parametroAntigo and opens it, and the parent owns it.
db::DataSet* LineCodeSwap::criarCodigosNovos(QObject* parent) const
{
    auto* ds = new db::DataSet(parent);
    ds->setObjectName(objetoCodigos);
    // Only the old code's registry company: a line moved to another
    // company's code would fall out of that company's reports.
    ds->setSql(QStringLiteral("select F_FORMATACODIGO(N.%1_COD1, 3) || '.' || F_FORMATACODIGO(N.%1_COD2, 3) %3,\n"
                              "       N.%1_DESC1, N.%1_REGISTRO\n"
                              "from %2 N join %2 A on A.CECODEMP is not distinct from N.CECODEMP\n"
                              "where A.%1_REGISTRO = :%4 and N.%1_REGISTRO <> A.%1_REGISTRO\n"
                              "order by N.%1_COD1, N.%1_COD2")
                   .arg(prefixo, tabelaCodigos, colunaCodigo, parametroAntigo));
    return ds;
}

int LineCodeSwap::trocar(int antigo, int novo) const
{
    if (novo == antigo)
        throw std::invalid_argument(recusaASiMesmo);
    // With mesmaEmpresa the join to the old code yields no row for a code of another company, so
    // that case is refused like a missing one.
    db::DataSet nova(
        mesmaEmpresa
            ? QStringLiteral("select F_FORMATACODIGO(N.%1_COD1, 3) || F_FORMATACODIGO(N.%1_COD2, 3) CODIGO, "
                             "N.%1_DESC1 DESCRICAO\n"
                             "from %2 N join %2 A on A.CECODEMP is not distinct from N.CECODEMP\n"
                             "where N.%1_REGISTRO = :Nova and A.%1_REGISTRO = :Antiga")
                  .arg(prefixo, tabelaCodigos)
            : QStringLiteral("select F_FORMATACODIGO(N.%1_COD1, 3) || F_FORMATACODIGO(N.%1_COD2, 3) CODIGO, "
                             "N.%1_DESC1 DESCRICAO\n"
                             "from %2 N where N.%1_REGISTRO = :Nova")
                  .arg(prefixo, tabelaCodigos));
    nova.setParam(QStringLiteral("Nova"), novo);
    // Only the joined query has an :Antiga parameter.
    if (mesmaEmpresa)
        nova.setParam(QStringLiteral("Antiga"), antigo);
    nova.open();
    if (nova.isEmpty())
        throw std::invalid_argument(recusaInexistente);

    db::Transaction t;
    // IT_RECEITA receives the code for expenses and revenues alike; only the key column follows
    // the prefix, such as DS_REGISTRO.
    db::DataSet update(QStringLiteral("update %1 set %2_REGISTRO = :Nova, IT_DESCRICAO = :Descricao,\n"
                                      "       IT_RECEITA = :Codigo\n"
                                      "where %2_REGISTRO = :Antiga")
                           .arg(tabelaLinhas, prefixo));
    update.setParam(QStringLiteral("Nova"), novo);
    update.setParam(QStringLiteral("Descricao"), nova.value(QStringLiteral("DESCRICAO")));
    update.setParam(QStringLiteral("Codigo"), nova.value(QStringLiteral("CODIGO")).toString());
    update.setParam(QStringLiteral("Antiga"), antigo);
    // Zero is a normal result when no line uses the old code.
    const int linhas = update.execSql();
    t.commit();
    return linhas;
}

}  // namespace kv::finance::titles
