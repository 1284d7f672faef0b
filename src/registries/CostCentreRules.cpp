/*
 * Looks up one company's cost-centre mask in CODIGOS through a TFind on the main connection, with
 * the company bound as a parameter.
 */
#include "registries/CostCentreRules.h"

#include "common/TFind.h"
#include "db/Connection.h"

namespace kv::registries {

QString CostCentreRules::mascara(const QString& empresa)
{
    TFind busca(QString::fromLatin1(db::kMainConnection));
    busca.setTabela(QStringLiteral("CODIGOS"));
    busca.setCampos(QStringLiteral("MASKCENTROCUSTO"));
    busca.setCondicao(QStringLiteral("CECODEMP = :Empresa"));
    busca.setParametro(QStringLiteral("Empresa"), empresa);
    if (!busca.Executar())
        return {};
    // A blank column and an unsuccessful search both end as an empty mask, so callers cannot tell
    // them apart.
    return busca.Valores.value(0).trimmed();
}

}  // namespace kv::registries
