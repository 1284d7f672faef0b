#include "common/ExistenceChecks.h"

#include "common/TAchaRegistro.h"
#include "db/DataSet.h"

namespace kv {

namespace {

bool found(db::DataSet* query, const QString& tabela, const QString& campo, bool second,
           const QString& codigo)
{
    db::DataSet own;
    TAchaRegistro finder;
    finder.Query = query ? query : &own;
    finder.Tabela = tabela;
    if (second) {
        finder.Campo2 = campo;
        finder.Valor2 = codigo;
    } else {
        finder.Campo1 = campo;
        finder.Valor1 = codigo;
    }
    return finder.Achar();
}

}  // namespace

bool ExisteBanco(const QString& codigo, db::DataSet* query)
{
    return found(query, QStringLiteral("Bancos"), QStringLiteral("Bc_Codigo"), false, codigo);
}

bool ExisteTipo(const QString& codigo, db::DataSet* query)
{
    return found(query, QStringLiteral("Tipos"), QStringLiteral("Tp_Codigo"), true, codigo);
}

}  // namespace kv
