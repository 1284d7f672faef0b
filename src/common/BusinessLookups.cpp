#include "common/BusinessLookups.h"

#include "common/ConfiguracaoEmpresa.h"
#include "common/ConfiguracaoGlobal.h"
#include "db/DataSet.h"

#include <QRegularExpression>
#include <QSet>

namespace kv {

namespace {

// The first column of the first row, or an invalid value for none.
QVariant firstValue(const QString& sql, const QVariantMap& params)
{
    db::DataSet query(sql);
    for (auto it = params.cbegin(); it != params.cend(); ++it)
        query.setParam(it.key(), it.value());
    query.open();
    return query.isEmpty() ? QVariant() : query.field(0).value();
}

QString companyColumn(const QString& column, const QString& empresa)
{
    return firstValue(QStringLiteral("select ") + column +
                          QStringLiteral(" from EMPRESAS where CECODEMP = :Empresa"),
                      {{QStringLiteral("Empresa"), empresa}})
        .toString()
        .trimmed();
}

}  // namespace

bool EhUfValida(const QString& uf)
{
    static const QSet<QString> states{
        "AC", "AL", "AM", "AP", "BA", "CE", "DF", "ES", "GO", "MA", "MG", "MS", "MT", "PA",
        "PB", "PE", "PI", "PR", "RJ", "RN", "RO", "RR", "RS", "SC", "SE", "SP", "TO",
    };
    return states.contains(uf.trimmed().toUpper());
}

double AliquotaICMS(const QString& origem, const QString& destino)
{
    if (!EhUfValida(origem))
        return 0;
    const QVariant rate = firstValue(QStringLiteral("select ") + origem.trimmed().toUpper() +
                                         QStringLiteral("_ from ALQICMS where AL_DESTINO = :Destino"),
                                     {{QStringLiteral("Destino"), destino}});
    return rate.isValid() ? rate.toDouble() : 0;
}

QString UfDoCliente(int cliente)
{
    return firstValue(QStringLiteral("select CL_EST from CLIENTES where CFCODIGO = :Cliente"),
                      {{QStringLiteral("Cliente"), cliente}})
        .toString();
}

double AliquotaIcmsDestino(int cliente)
{
    const QString uf = UfDoCliente(cliente).trimmed();
    return AliquotaICMS(uf, uf);
}

double AliquotaIcmsInterestadual(int cliente)
{
    return AliquotaICMS(configuracaoEmpresa().EM_ESTADO, UfDoCliente(cliente).trimmed());
}

QString EmpresaConfigurador(const QString& empresa)
{
    return companyColumn(QStringLiteral("EM_CODIGOCONFURADOR"), empresa);
}

QString EmpresaProdutos(const QString& empresa)
{
    return companyColumn(QStringLiteral("EM_PRODUTOCOD"), empresa);
}

QString PegarEmpresaDepartamentos(const QString& empresa)
{
    return companyColumn(QStringLiteral("EM_DEPARTAMENTOCOD"), empresa);
}

int DivisaoDaOperacao(const QString& tipo, int operacao)
{
    QString sql;
    if (tipo == QLatin1String("S"))
        sql = QStringLiteral(
            "select DV_REGISTRO from OPSAIDA where OD_REGISTRO = :Operacao and CECODEMP = :Empresa");
    else if (tipo == QLatin1String("E"))
        sql = QStringLiteral(
            "select DV_REGISTRO from OPENTRADA where OE_REGISTRO = :Operacao and CECODEMP = :Empresa");
    else
        return 0;
    return firstValue(sql, {{QStringLiteral("Operacao"), operacao},
                            {QStringLiteral("Empresa"), configuracaoGlobal().codigo}})
        .toInt();
}

int StatusAprovacaoItem(int tipo)
{
    switch (tipo) {
    case 1:
        return 51;
    case 2:
        return 52;
    case 4:
        return 54;
    default:
        return tipo;
    }
}

QString ConectorWhere(const QString& condicao)
{
    return condicao.trimmed().isEmpty() ? QStringLiteral("where ") : QStringLiteral("and ");
}

QString MontarCondicaoOr(const QString& campo, const QString& valores)
{
    QString result;
    static const QRegularExpression separators(QStringLiteral("[,\\s]+"));
    for (const QString& value : valores.split(separators, Qt::SkipEmptyParts)) {
        bool ok = false;
        const qint64 number = value.toLongLong(&ok);
        if (!ok)
            continue;
        if (!result.trimmed().isEmpty())
            result += QStringLiteral(" or ");
        result += QStringLiteral("(") + campo + QStringLiteral(" = ") + QString::number(number) +
                  QStringLiteral(")");
    }
    return result;
}

}  // namespace kv
