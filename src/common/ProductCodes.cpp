#include "common/ProductCodes.h"

#include "common/ConfiguracaoEmpresa.h"
#include "common/ConversionError.h"
#include "common/Formatting.h"
#include "db/DataSet.h"

namespace kv {

namespace {

// The six digits of a typed number, empty when it is not one.
QString sixDigits(const QString& text)
{
    bool ok = false;
    const qlonglong n = text.trimmed().toLongLong(&ok);
    return ok ? StrZero(n, 6) : QString();
}

bool localizar(db::DataSet& ds, const QString& coluna, const QString& valor, const QString& coluna2,
               const QString& valor2, bool servicos)
{
    ds.close();
    ds.sql().clear();
    ds.sql()
        << QStringLiteral("select * from Produtos where CECODEMP = :Empresa and %1 = :Valor").arg(coluna);
    if (!coluna2.isEmpty())
        ds.sql() << QStringLiteral("and %1 = :Valor2").arg(coluna2);
    if (servicos)
        ds.sql() << QStringLiteral("and PR_TIPO = 'S'");
    ds.setParam(QStringLiteral("Empresa"), configuracaoEmpresa().EM_PRODUTOCOD);
    ds.setParam(QStringLiteral("Valor"), valor);
    if (!coluna2.isEmpty())
        ds.setParam(QStringLiteral("Valor2"), valor2);
    ds.open();
    return !ds.isEmpty();
}

bool existe(const QString& typed, db::DataSet& ds, bool servicos)
{
    const ConfiguracaoEmpresa& c = configuracaoEmpresa();
    const QString codigo = FormatarCodigoProduto(typed);
    if (c.tipoCodigoCompras == QLatin1String("0"))
        return localizar(ds, QStringLiteral("PR_CODIGO"), codigo.left(6), {}, {}, servicos);
    if (c.tipoCodigoCompras == QLatin1String("1"))
        return localizar(ds, QStringLiteral("PR_CODIGO"), codigo.left(6), QStringLiteral("PR_DIGITO"),
                         codigo.mid(6, 1), servicos);
    return localizar(ds, c.campoCodigoCompras, codigo, {}, {}, servicos);
}

}  // namespace

QString FormatarCodigoProduto(const QString& codigo)
{
    return FormatarCodigoProduto(codigo, configuracaoEmpresa().tipoCodigoCompras);
}

QString FormatarCodigoProduto(const QString& codigo, const QString& tipo)
{
    const QString t = codigo.trimmed();
    if (tipo == QLatin1String("0"))
        return t.size() == 6 ? codigo : sixDigits(t);
    if (tipo == QLatin1String("1")) {
        if (t.size() == 7)
            return codigo;
        if (t.isEmpty())
            return {};
        const QString digitos = sixDigits(t.left(t.size() - 1));
        return digitos.isEmpty() ? QString() : digitos + t.right(1);
    }
    return codigo;
}

QString CalcularDigito(const QString& codigo)
{
    if (codigo.size() < 6)
        throw ConversionError(QStringLiteral("'%1' is not a valid product code").arg(codigo));
    int soma = 0;
    for (int k = 0; k < 6; ++k) {
        const QChar c = codigo.at(k);
        if (!c.isDigit() || c.unicode() > '9')
            throw ConversionError(QStringLiteral("'%1' is not a valid integer value").arg(QString(c)));
        soma += (c.unicode() - '0') * (k + 1);
    }
    const int resto = soma % 11;
    return QString::number(resto == 10 ? 0 : resto);
}

bool ExisteProduto(const QString& codigo, db::DataSet& produtos)
{
    return existe(codigo, produtos, false);
}

bool ExisteServico(const QString& codigo, db::DataSet& produtos)
{
    return existe(codigo, produtos, true);
}

bool ExisteCodigoProduto(const QString& codigo)
{
    db::DataSet ds;
    const bool found = localizar(ds, QStringLiteral("PR_CODIGO"), codigo, {}, {}, false);
    ds.close();
    return found;
}

}  // namespace kv
