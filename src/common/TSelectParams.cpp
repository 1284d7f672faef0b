#include "common/TSelectParams.h"

#include "db/Connection.h"
#include "db/DataSet.h"

namespace kv {

void PreencherSelectParams(TSelectParams& params, const QString& tabela, const QString& campoCodigo,
                           const QString& campoDescricao, const QString& campoPesquisa, const QString& valor,
                           const QString& empresa, const QString& complemento, bool numerico)
{
    params.Tabela = tabela;
    params.CampoCodigo = campoCodigo;
    params.CampoDescricao = campoDescricao;
    params.CampoPesquisa = campoPesquisa;
    params.Valor = valor;
    params.Empresa = empresa;
    params.Complemento = complemento;
    params.Numerico = numerico;
}

std::optional<SelectParamsRow> LerSelectParams(const TSelectParams& params)
{
    db::DataSet query;
    query.setConnectionName(QString::fromLatin1(db::kSecondConnection));
    query.sql() << QStringLiteral("select ") + params.CampoCodigo + QStringLiteral(", ") +
                       params.CampoDescricao
                << QStringLiteral("from ") + params.Tabela
                << QStringLiteral("where ") + params.CampoPesquisa + QStringLiteral(" = :Valor");
    if (params.Numerico)
        query.setParam(QStringLiteral("Valor"), params.Valor.trimmed().toDouble());
    else
        query.setParam(QStringLiteral("Valor"), params.Valor);
    if (!params.Empresa.trimmed().isEmpty()) {
        query.sql() << QStringLiteral("and CECODEMP = :Empresa");
        query.setParam(QStringLiteral("Empresa"), params.Empresa);
    }
    if (!params.Complemento.trimmed().isEmpty())
        query.sql() << QStringLiteral("and ") + params.Complemento;
    query.open();
    if (query.isEmpty())
        return std::nullopt;
    return SelectParamsRow{query.value(params.CampoCodigo), query.field(params.CampoDescricao).asString()};
}

}  // namespace kv
