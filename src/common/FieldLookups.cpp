#include "common/FieldLookups.h"

#include "common/BlankText.h"
#include "db/Connection.h"
#include "db/DataSet.h"
#include "platform/OdbcSources.h"

namespace kv {

namespace {

QString fieldByKey(const QString& tabela, const QString& keyExpression, const QString& campoDesejado,
                   const QVariant& chave, const QVariant& empresa)
{
    if (isBlankKey(chave))
        return {};
    db::DataSet query;
    query.setConnectionName(QString::fromLatin1(db::kSecondConnection));
    query.sql() << QStringLiteral("SELECT T.") + campoDesejado + QStringLiteral(" FROM  ") + tabela +
                       QStringLiteral(" T")
                << QStringLiteral(" WHERE ") + keyExpression + QStringLiteral(" = :Chave");
    query.setParam(QStringLiteral("Chave"), chave);
    if (!empresa.isNull() && !empresa.toString().isEmpty()) {
        query.sql() << QStringLiteral(" AND T.CECODEMP = :Empresa");
        query.setParam(QStringLiteral("Empresa"), empresa);
    }
    query.open();
    return query.isEmpty() ? QString() : query.field(0).asString();
}

}  // namespace

QString PegarCampoPorChave(const QString& tabela, const QString& campoChave, const QString& campoDesejado,
                           const QVariant& chave, const QVariant& empresa)
{
    return fieldByKey(tabela, QStringLiteral("ALLTRIM(") + campoChave + QLatin1Char(')'), campoDesejado,
                      chave, empresa);
}

QString PegarCampoPorChaveSemTrim(const QString& tabela, const QString& campoChave,
                                  const QString& campoDesejado, const QVariant& chave,
                                  const QVariant& empresa)
{
    return fieldByKey(tabela, QLatin1Char('(') + campoChave + QLatin1Char(')'), campoDesejado, chave,
                      empresa);
}

QString PegarEmpresaCadastro(const QString& coluna, const QString& empresa)
{
    db::DataSet query(QStringLiteral("select ") + coluna +
                      QStringLiteral(" from empresas where cecodemp=:Empresa"));
    query.setParam(QStringLiteral("Empresa"), empresa);
    query.open();
    return query.isEmpty() ? empresa : query.field(0).asString();
}

bool UsuarioEhVendedor(int usuario)
{
    db::DataSet query;
    query.sql() << QStringLiteral("Select * From vendedores ")
                << QStringLiteral("Where us_registro = :Usuario");
    query.setParam(QStringLiteral("Usuario"), usuario);
    query.open();
    return !query.isEmpty();
}

bool ExisteFonteODBC(const QString& nome)
{
    return OdbcSources::registered(nome);
}

}  // namespace kv
