#include "common/ProductCodes.h"

#include "common/ConfiguracaoEmpresa.h"
#include "common/ConfiguracaoGlobal.h"
#include "platform/ConversionError.h"
#include "common/Formatting.h"
#include "db/DataSet.h"
#include "platform/ApplicationTitle.h"
#include "platform/MessageService.h"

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
               const QString& valor2, bool servicos, QString* digito = nullptr)
{
    ds.close();
    ds.sql().clear();
    ds.sql()
        << QStringLiteral("select * from Produtos where CECODEMP = :Empresa and %1 = :Valor").arg(coluna);
    if (!coluna2.isEmpty())
        ds.sql() << QStringLiteral("and %1 = :Valor2").arg(coluna2);
    if (servicos)
        ds.sql() << QStringLiteral("and PR_TIPO = 'S'");
    ds.setParam(QStringLiteral("Empresa"), EmpresaProduto());
    ds.setParam(QStringLiteral("Valor"), valor);
    if (!coluna2.isEmpty())
        ds.setParam(QStringLiteral("Valor2"), valor2);
    ds.open();
    if (ds.isEmpty())
        return false;
    if (digito)
        *digito = ds.field(QStringLiteral("Pr_Digito")).asString();
    return true;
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

EscolhaProdutoPorCampo& escolhaInstalada()
{
    static EscolhaProdutoPorCampo escolha;
    return escolha;
}

// The code column of a purchases kind ("0" and "1" both PR_CODIGO).
QString colunaDoTipo(const QString& tipo)
{
    if (tipo == QLatin1String("2"))
        return QStringLiteral("PR_CHAVE01");
    if (tipo == QLatin1String("3"))
        return QStringLiteral("PR_CHAVE02");
    if (tipo == QLatin1String("4"))
        return QStringLiteral("PR_CHAVE03");
    if (tipo == QLatin1String("5"))
        return QStringLiteral("PR_BARRAS");
    return QStringLiteral("PR_CODIGO");
}

}  // namespace

QString EmpresaProduto()
{
    return EmpresaDoRegistro(configuracaoEmpresa().EM_PRODUTOCOD);
}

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
    QString digito;
    return LocalizarCodigoProduto(ds, QStringLiteral("PR_CODIGO"), {}, codigo, {}, digito);
}

bool LocalizarProduto(db::DataSet& produtos, const QString& coluna, const QString& coluna2,
                      const QString& valor, const QString& valor2, QString& digito)
{
    return localizar(produtos, coluna, valor, coluna2, valor2, false, &digito);
}

bool LocalizarServico(db::DataSet& produtos, const QString& coluna, const QString& coluna2,
                      const QString& valor, const QString& valor2, QString& digito)
{
    return localizar(produtos, coluna, valor, coluna2, valor2, true, &digito);
}

bool LocalizarCodigoProduto(db::DataSet& produtos, const QString& coluna, const QString& coluna2,
                            const QString& valor, const QString& valor2, QString& digito)
{
    const bool achou = localizar(produtos, coluna, valor, coluna2, valor2, false, &digito);
    produtos.close();
    return achou;
}

QString PegarCodigoProduto(const db::DataSet& produtos)
{
    if (!produtos.isOpen() || produtos.isEmpty())
        return {};
    const QString tipo = configuracaoEmpresa().tipoCodigoCompras;
    const auto campo = [&](const char* nome) { return produtos.field(QString::fromLatin1(nome)).asString(); };
    if (tipo == QLatin1String("0"))
        return campo("PR_CODIGO");
    if (tipo == QLatin1String("1"))
        return campo("PR_CODIGO") + QLatin1Char('-') + campo("PR_DIGITO");
    if (tipo == QLatin1String("2") || tipo == QLatin1String("3") || tipo == QLatin1String("4") ||
        tipo == QLatin1String("5"))
        return produtos.field(colunaDoTipo(tipo)).asString();
    return {};
}

void setEscolhaProdutoPorCampo(EscolhaProdutoPorCampo escolha)
{
    escolhaInstalada() = std::move(escolha);
}

QString PegarRegistroProdutoPorCampoEmpresa(const QString& coluna, const QString& valor, const QString& tipo)
{
    // Counted among the products of the product company, the rows the
    // chooser lists, so that one row counted is the one row it would show.
    db::DataSet ds;
    ds.sql() << QStringLiteral("select PR_REGISTRO, %1 from PRODUTOS").arg(coluna)
             << QStringLiteral("where %1 = :Valor and CECODEMP = :Empresa").arg(coluna);
    ds.setParam(QStringLiteral("Valor"), valor);
    ds.setParam(QStringLiteral("Empresa"), EmpresaProduto());
    if (!tipo.trimmed().isEmpty()) {
        ds.sql() << QStringLiteral("and PR_TIPO = :Tipo");
        ds.setParam(QStringLiteral("Tipo"), tipo.trimmed());
    }
    ds.open();
    if (ds.recordCount() == 1)
        return ds.field(QStringLiteral("PR_REGISTRO")).asString();
    if (ds.isEmpty())
        return QStringLiteral("0");
    ds.close();
    return escolhaInstalada() ? escolhaInstalada()(coluna, valor) : QString();
}

QString PegarRegistroProdutoPorCampo(const QString& coluna, const QString& valor)
{
    return PegarRegistroProdutoPorCampoEmpresa(coluna, valor, QString());
}

double SaldoEstoqueProduto(const QString& codigo, const QDate& data)
{
    const QString empresa = configuracaoGlobal().codigo;
    db::DataSet ds;
    ds.sql() << QStringLiteral("Select qtde From sp_saldo_estoque_produtos(:Data, :ProdutoInicial, "
                               ":ProdutoFinal, :EmpresaInicial, :EmpresaFinal, :Coluna)");
    ds.setParam(QStringLiteral("Data"), data);
    ds.setParam(QStringLiteral("ProdutoInicial"), codigo);
    ds.setParam(QStringLiteral("ProdutoFinal"), codigo);
    ds.setParam(QStringLiteral("EmpresaInicial"), empresa);
    ds.setParam(QStringLiteral("EmpresaFinal"), empresa);
    ds.setParam(QStringLiteral("Coluna"), colunaDoTipo(configuracaoEmpresa().tipoCodigoCompras));
    ds.open();
    return ds.isEmpty() ? 0.0 : ds.field(QStringLiteral("qtde")).asDouble();
}

bool ProdutoInativo(const QString& empresa, const QString& tipo, const QString& codigo,
                    const QString& campoCodigo)
{
    db::DataSet ds;
    ds.sql()
        << QStringLiteral("select Pr_Situacao from Produtos")
        << QStringLiteral("where cecodemp = :Empresa and pr_Tipo = :Tipo and %1 = :Codigo").arg(campoCodigo);
    ds.setParam(QStringLiteral("Empresa"), empresa);
    ds.setParam(QStringLiteral("Tipo"), tipo);
    ds.setParam(QStringLiteral("Codigo"), codigo);
    ds.open();
    if (ds.isEmpty() || ds.field(QStringLiteral("Pr_Situacao")).asString() != QLatin1String("I"))
        return false;
    const QString texto =
        tipo == QLatin1String("P")
            ? QStringLiteral(
                  "Este Produto está inativo, para utilizá-lo\r\n é preciso mudar a Situação do produto "
                  "para Ativo.")
            : QStringLiteral(
                  "Este Serviço está inativo, para utilizá-lo\r\n é preciso mudar a Situação do serviço "
                  "para Ativo.");
    MessageService::information(applicationTitle(), texto);
    return true;
}

}  // namespace kv
