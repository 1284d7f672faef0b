#include "common/DepartmentLookups.h"

#include "common/FirstValue.h"
#include "db/DataSet.h"
#include "db/SqlQuote.h"

namespace kv {

namespace {

QVariant configuratorDepartment(const char* column, const QString& codigo, const QString& empresa)
{
    return firstValue(QStringLiteral("select d.%1 from DEPARTAMENTOS d join EMPRESAS e "
                                     "on d.CECODEMP = e.EM_CODIGOCONFURADOR "
                                     "where e.CECODEMP = :Empresa and d.DE_CODIGO = :Codigo")
                          .arg(QLatin1String(column)),
                      {{QStringLiteral("Empresa"), empresa}, {QStringLiteral("Codigo"), codigo}});
}

// The codes of a list written as 'A','B': each quoted text, quotes undone.
QStringList quotedCodes(const QString& list)
{
    QStringList codes;
    for (const QString& part : list.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        QString code = part.trimmed();
        if (code.size() >= 2 && code.startsWith(QLatin1Char('\'')) && code.endsWith(QLatin1Char('\'')))
            code = code.mid(1, code.size() - 2).replace(QStringLiteral("''"), QStringLiteral("'"));
        if (!code.isEmpty())
            codes << code;
    }
    return codes;
}

}  // namespace

QString DescricaoDepartamentoConfigurador(const QString& codigo, const QString& empresa)
{
    return configuratorDepartment("DE_DESCRICAO", codigo, empresa).toString();
}

int RegistroDepartamentoConfigurador(const QString& codigo, const QString& empresa)
{
    return configuratorDepartment("DE_REGISTRO", codigo, empresa).toInt();
}

bool ExisteDepartamentoConfigurador(const QString& codigo, const QString& empresa)
{
    return !configuratorDepartment("DE_REGISTRO", codigo, empresa).toString().trimmed().isEmpty();
}

QString DescricaoDepartamentoItemPedido(int empresa, int pedido, int item)
{
    return firstValue(
               QStringLiteral("select d.DE_DESCRICAO from DEPARTAMENTOS d join ORDCITENS i "
                              "on i.DE_REGISTRO = d.DE_REGISTRO where d.CECODEMP = :Empresa "
                              "and i.OC_REGISTRO = :Pedido and i.IT_CODIGO = :Item"),
               {{QStringLiteral("Empresa"), QString::number(empresa).rightJustified(4, QLatin1Char('0'))},
                {QStringLiteral("Pedido"), pedido},
                {QStringLiteral("Item"), item}})
        .toString();
}

QString DepartamentosDoCentroCusto(const QString& empresas)
{
    const QStringList codes = quotedCodes(empresas);
    if (codes.isEmpty())
        return QStringLiteral("0");
    QStringList names;
    db::DataSet query;
    for (int i = 0; i < codes.size(); ++i) {
        names << QStringLiteral(":E%1").arg(i);
        query.setParam(QStringLiteral("E%1").arg(i), codes[i]);
    }
    query.setSql(QStringLiteral("select DE_REGISTRO from DEPARTAMENTOS where CECODEMP_CC in (%1)")
                     .arg(names.join(QLatin1Char(','))));
    query.open();
    QStringList registers;
    for (query.first(); !query.eof(); query.next())
        registers << query.field(0).asString();
    return registers.isEmpty() ? QStringLiteral("0") : registers.join(QLatin1Char(','));
}

QString ListaCodigosEmpresas(const QStringList& itens)
{
    QStringList codes;
    for (const QString& item : itens)
        codes << db::quoteLiteral(item.left(4));
    return codes.join(QLatin1Char(','));
}

int DepartamentoDoItem(db::DataSet& itens, int item)
{
    if (!itens.isOpen() || !itens.locate(QStringLiteral("IT_NUMERO"), item))
        return 0;
    return int(itens.field(QStringLiteral("DE_REGISTRO")).asInteger());
}

}  // namespace kv
