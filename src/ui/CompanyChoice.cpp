/*
 * Lists, finds and selects companies for the logged-in user. listar and buscar share one query
 * helper that drops company 0000 and, unless the user has all companies, adds a condition on the
 * permitted codes. selecionar runs no query and writes the choice to the general status and the
 * settings.
 */
#include "ui/CompanyChoice.h"

#include "common/ConfiguracaoGlobal.h"
#include "common/Formatting.h"
#include "db/DataSet.h"
#include "ui/FilterListRules.h"
#include "users/LoggedUser.h"
#include "users/TGeneralStatus.h"

namespace kv::ui {

namespace {

// Opens the companies the user may see, with `condicao` (bound through
// `params`) added when given.
QList<EmpresaEscolhida> empresas(const QString& condicao, const QVariantMap& params)
{
    db::DataSet ds;
    ds.sql() << QStringLiteral("select CECODEMP, EM_RAZAO, EM_CNPJ from EMPRESAS")
             << QStringLiteral("where CECODEMP <> '0000'");
    // A copy, because inCondition is handed it along with the prefix Permitida; the loop below
    // then binds the caller's values and whatever was added.
    QVariantMap valores = params;
    if (!condicao.isEmpty())
        ds.sql() << QStringLiteral("and ") + condicao;
    const users::LoggedUser::Empresas permitidas = users::loggedUser().empresas();
    if (!permitidas.todas)
        ds.sql() << QStringLiteral("and ") +
                        FilterListRules::inCondition(QStringLiteral("CECODEMP"), permitidas.codigos,
                                                     QStringLiteral("Permitida"), valores);
    ds.sql() << QStringLiteral("order by CECODEMP");
    for (auto it = valores.constBegin(); it != valores.constEnd(); ++it)
        ds.setParam(it.key(), it.value());
    ds.open();
    QList<EmpresaEscolhida> lista;
    for (ds.first(); !ds.eof(); ds.next())
        lista.append({ds.field(QStringLiteral("CECODEMP")).asString(),
                      ds.field(QStringLiteral("EM_RAZAO")).asString(),
                      ds.field(QStringLiteral("EM_CNPJ")).asString()});
    ds.close();
    return lista;
}

}  // namespace

// ' 12 ' becomes 0012; blank, negative or non-numeric text becomes 0000, which the query leaves
// out, so buscar finds nothing for it.
QString CompanyChoice::normalizarCodigo(const QString& digitado)
{
    bool ok = false;
    const qlonglong numero = digitado.trimmed().toLongLong(&ok);
    return ok && numero >= 0 ? StrZero(numero, 4) : QStringLiteral("0000");
}

// An unknown code and a company the user may not see both give nullopt.
std::optional<EmpresaEscolhida> CompanyChoice::buscar(const QString& codigo)
{
    const QList<EmpresaEscolhida> achadas =
        empresas(QStringLiteral("upper(CECODEMP) = upper(:Codigo)"), {{QStringLiteral("Codigo"), codigo}});
    if (achadas.isEmpty())
        return std::nullopt;
    return achadas.first();
}

QList<EmpresaEscolhida> CompanyChoice::listar()
{
    return empresas({}, {});
}

void CompanyChoice::selecionar(const QString& codigo)
{
    bool ok = false;
    const int numero = codigo.trimmed().toInt(&ok);
    if (ok)
        users::generalStatus().CodigoEmpresa = numero;
    // The setting keeps the text with its zeros (0012) while the status holds 12. It must be set
    // before GravarConfiguracoes writes the settings out.
    configuracaoGlobal().codigo = codigo;
    GravarConfiguracoes();
}

}  // namespace kv::ui
