#include "common/GenericSqlLookups.h"

#include "common/BlankText.h"
#include "common/ConfiguracaoEmpresa.h"
#include "common/ConfiguracaoGlobal.h"
#include "common/TFind.h"
#include "db/Connection.h"
#include "db/DataSet.h"

#include <memory>

namespace kv {

namespace {

// The column that an expression with an alias is read back under.
QString resultColumn(const QString& campoRetorno)
{
    const QString trimmed = campoRetorno.trimmed();
    const int blank = trimmed.indexOf(QLatin1Char(' '));
    return blank < 0 ? trimmed : trimmed.mid(blank + 1).trimmed();
}

void valueQuery(db::DataSet& query, const QString& tabela, const QString& campoChave,
                const QString& campoRetorno, const QVariant& valorChave, const QString& condicaoExtra)
{
    query.sql() << QStringLiteral("Select ") + campoRetorno << QStringLiteral("From ") + tabela
                << QStringLiteral("Where ") + campoChave + QStringLiteral(" = :ValorChave");
    if (!condicaoExtra.isEmpty())
        query.sql() << QStringLiteral("and ") + condicaoExtra;
    query.setParam(QStringLiteral("ValorChave"), valorChave);
    query.open();
}

void appendRow(const db::DataSet& query, QStringList& lista)
{
    for (int i = 0; i < query.fieldCount(); ++i)
        lista << query.fieldDef(i).name + QLatin1Char('=') + query.field(i).asString();
}

QString registerCompany(const QString& column, const QString& empresa)
{
    if (empresa.trimmed().isEmpty())
        return {};
    db::DataSet query;
    query.setConnectionName(QString::fromLatin1(db::kSecondConnection));
    query.sql() << QStringLiteral("select ") + column << QStringLiteral("from EMPRESAS")
                << QStringLiteral("where ALLTRIM(CECODEMP) = :Empresa");
    query.setParam(QStringLiteral("Empresa"), empresa);
    query.open();
    return query.isEmpty() ? QString() : query.field(0).asString();
}

}  // namespace

QString PegarValorCampo(const QString& tabela, const QString& campoChave, const QString& campoRetorno,
                        const QVariant& valorChave, const QString& condicaoExtra)
{
    if (isBlankKey(valorChave))
        return {};
    db::DataSet query;
    valueQuery(query, tabela, campoChave, campoRetorno, valorChave, condicaoExtra);
    return query.isEmpty() ? QString() : query.field(resultColumn(campoRetorno)).asString();
}

double PegarValorNumerico(const QString& tabela, const QString& campoChave, const QString& campoRetorno,
                          const QVariant& valorChave, const QString& condicaoExtra)
{
    if (isBlankKey(valorChave))
        return 0;
    db::DataSet query;
    valueQuery(query, tabela, campoChave, campoRetorno, valorChave, condicaoExtra);
    return query.isEmpty() ? 0 : query.field(resultColumn(campoRetorno)).asDouble();
}

bool ExisteRegistro(const QString& tabela, const QString& campo, const QVariant& valor,
                    const QString& condicaoExtra)
{
    if (isBlankKey(valor))
        return false;
    db::DataSet query;
    valueQuery(query, tabela, campo, campo, valor, condicaoExtra);
    return !query.isEmpty();
}

bool PegarRegistro(const QString& tabela, const QString& campoChave, const QVariant& valorChave,
                   const QString& empresa, bool filtrarEmpresa, QStringList& lista)
{
    if (isBlankKey(valorChave))
        return false;
    db::DataSet query;
    query.sql() << QStringLiteral("Select * From ") + tabela + QStringLiteral(" Where (") + campoChave +
                       QStringLiteral(" = :ValorChave)");
    query.setParam(QStringLiteral("ValorChave"), valorChave);
    if (filtrarEmpresa) {
        const QString table = tabela.trimmed().toUpper();
        const ConfiguracaoEmpresa& config = configuracaoEmpresa();
        QString company = empresa;
        if (company.isEmpty()) {
            if (table == QLatin1String("PRODUTOS"))
                company = config.EM_PRODUTOCOD;
            else if (table == QLatin1String("CLIENTES"))
                company = config.EM_CLIENTECOD;
            else
                company = config.CECODEMP;
        }
        query.sql() << QStringLiteral("and (CECODEMP = :Empresa)");
        query.setParam(QStringLiteral("Empresa"), company);
    }
    query.open();
    if (query.isEmpty())
        return false;
    appendRow(query, lista);
    return true;
}

bool PegarRegistroPorEmpresa(const QString& tabela, const QString& campoChave, const QVariant& valorChave,
                             const QString& empresa, bool filtrarEmpresa, QStringList& lista)
{
    if (isBlankKey(valorChave))
        return false;
    db::DataSet query;
    query.sql() << QStringLiteral("Select *") << QStringLiteral("From ") + tabela
                << QStringLiteral("Where ") + campoChave + QStringLiteral(" = :ValorChave");
    query.setParam(QStringLiteral("ValorChave"), valorChave);
    if (filtrarEmpresa) {
        query.sql() << QStringLiteral("and CECODEMP = :Empresa");
        query.setParam(QStringLiteral("Empresa"), empresa);
    }
    query.open();
    if (query.isEmpty())
        return false;
    appendRow(query, lista);
    return true;
}

qint64 ProximoValor(const QString& tabela, const QString& campo)
{
    db::DataSet query(QStringLiteral("SELECT Max(") + campo + QStringLiteral(") FROM ") + tabela);
    query.open();
    try {
        if (query.isEmpty() || query.field(0).isNull())
            return 1;
        return query.field(0).asInteger() + 1;
    } catch (const std::exception&) {
        return 1;
    }
}

QDateTime DataHoraServidor()
{
    db::DataSet query(QStringLiteral("Select Current_Timestamp as data from rdb$Database "));
    query.open();
    if (query.isEmpty())
        return {};
    return query.field(QStringLiteral("data")).asDateTime();
}

QString TabelaDoSql(const QString& sql)
{
    const QString text = sql.toUpper().trimmed();
    int pos = text.indexOf(QLatin1String("FROM "));
    if (pos < 0)
        return {};
    pos += 5;
    while (pos < text.size() && text.at(pos).isSpace())
        ++pos;
    QString table;
    while (pos < text.size() && text.at(pos) >= QLatin1Char('A') && text.at(pos) <= QLatin1Char('Z'))
        table += text.at(pos++);
    return table;
}

bool BuscarCampos(const QString& tabela, const QString& campos, const QString& condicao, QStringList& lista,
                  const QVariantMap& parametros)
{
    lista.clear();
    TFind find(QString::fromLatin1(db::kMainConnection));
    find.setTabela(tabela);
    find.setCampos(campos);
    find.setCondicao(condicao);
    for (auto it = parametros.begin(); it != parametros.end(); ++it)
        find.setParametro(it.key(), it.value());
    if (!find.Executar())
        return false;
    lista = find.Valores;
    return true;
}

QString EmpresaDepartamentos(const QString& empresa)
{
    return registerCompany(QStringLiteral("EM_DEPARTAMENTOCOD"), empresa);
}

QString EmpresaReceitasDespesas(const QString& empresa)
{
    return registerCompany(QStringLiteral("EM_RECDESPCOD"), empresa);
}

std::pair<QVariant, QVariant> LerCamposCalculados(const QString& tabela, const QString& campoChave,
                                                  const QString& campo1, const QString& campo2,
                                                  const QString& valor, bool filtrarEmpresa)
{
    if (valor.trimmed().isEmpty())
        return {};
    db::DataSet query(QStringLiteral("Select * From %1 Where %2 = :Valor").arg(tabela, campoChave));
    query.setParam(QStringLiteral("Valor"), valor);
    if (filtrarEmpresa) {
        const QString table = tabela.trimmed().toUpper();
        const QString empresa = table == QLatin1String("CLIENTES") ? configuracaoEmpresa().EM_CLIENTECOD
                                : table == QLatin1String("FORNECEDORES")
                                    ? configuracaoEmpresa().EM_FORNECEDORCOD
                                    : configuracaoGlobal().codigo;
        query.sql() << QStringLiteral("and CECODEMP = :Empresa");
        query.setParam(QStringLiteral("Empresa"), empresa);
    }
    query.open();
    if (query.isEmpty())
        return {};
    return {query.value(campo1), query.value(campo2)};
}

void PreencherCamposCalculados(db::DataSet& dataSet, const QString& tabela, const QString& campoChave,
                               const QString& campo1, const QString& campo2, const QString& campoValor,
                               const QString& sufixo, bool filtrarEmpresa)
{
    // The first field reads the row and keeps both values; the second, which
    // is computed right after it, takes its value from there.
    struct Lido {
        QString valor;
        std::pair<QVariant, QVariant> campos;
    };
    auto lido = std::make_shared<Lido>();
    dataSet.addCalculatedField(QStringLiteral("Calc") + campo1 + sufixo, [=](const db::DataSet& ds) {
        lido->valor = ds.field(campoValor).asString();
        lido->campos = LerCamposCalculados(tabela, campoChave, campo1, campo2, lido->valor, filtrarEmpresa);
        return lido->campos.first;
    });
    dataSet.addCalculatedField(QStringLiteral("Calc") + campo2 + sufixo, [=](const db::DataSet& ds) {
        if (ds.field(campoValor).asString() != lido->valor)
            return LerCamposCalculados(tabela, campoChave, campo1, campo2, ds.field(campoValor).asString(),
                                       filtrarEmpresa)
                .second;
        return lido->campos.second;
    });
}

}  // namespace kv
