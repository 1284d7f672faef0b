#include "stock/ControleSerie.h"

#include "common/ConfiguracaoEmpresa.h"
#include "common/FirstValue.h"
#include "common/Formatting.h"

#include <QSqlQuery>

namespace kv::stock {

namespace {

// The purchases code column: one of the program's own names, chosen by the
// configured kind, never typed by a user.
QString colunaCodigoCompras()
{
    const QString coluna = configuracaoEmpresa().campoCodigoCompras;
    static const QStringList permitidas{QStringLiteral("PR_CODIGO"),   QStringLiteral("PR_CHAVE01"),
                                        QStringLiteral("PR_CHAVE02"), QStringLiteral("PR_CHAVE03"),
                                        QStringLiteral("PR_BARRAS")};
    return permitidas.contains(coluna.toUpper()) ? coluna.toUpper() : QStringLiteral("PR_CODIGO");
}

}  // namespace

QString SqlControleSerie()
{
    return QStringLiteral(
        "Select cs.*, ne.NF_NUMERO as NUMENTRADA, ne.NF_SERIE as SERIEENTRADA, ne.NF_ESPECIE as ESPECIEENTRADA, "
        "ne.NF_DTAENTRADA as DATAENTRADA, fo.FO_REDUZIDO, fo.FO_RAZAO, ns.NF_NUMERO as NUMSAIDA, "
        "ns.NF_SERIE as SERIESAIDA, ns.NF_ESPECIE as ESPECIESAIDA, ns.NF_DTASAIDA as DATASAIDA, cl.CL_REDUZIDO, "
        "cl.CL_RAZAO, p.PR_CODIGO from CONTROLESERIE cs "
        "Left Join NOTAENTRADA ne on (cs.NF_REGISTRO_ENTRADA = ne.NF_REGISTRO) "
        "Left Join FORNECEDORES fo on (ne.CFCODIGO = fo.CFCODIGO) "
        "Left Join NOTASAIDA ns on (cs.NF_REGISTRO_SAIDA = ns.NF_REGISTRO) "
        "Left Join CLIENTES cl on (ns.CFCODIGO = cl.CFCODIGO) "
        "Left Join PRODUTOS p on (cs.PR_REGISTRO = p.PR_REGISTRO) "
        "where cs.CECODEMP = :Data1 and cs.CS_REGISTRO = :Data2 Order by p.PR_CODIGO");
}

QString SerieDigitada(const QString& texto)
{
    QString s = texto;
    return s.replace(QLatin1Char('.'), QLatin1Char(','));
}

QString CodigoProdutoSerie(const QString& codigo)
{
    const QString tipo = configuracaoEmpresa().tipoCodigoCompras;
    const QString t = codigo.trimmed();
    if (tipo != QLatin1String("0") && tipo != QLatin1String("1"))
        return t;
    bool numero = false;
    const qint64 n = t.toLongLong(&numero);
    return numero && n >= 0 ? StrZero(n, 6) : t;
}

ProdutoSerie BuscarProdutoSerie(const QString& codigo)
{
    const QVariantMap l = firstRow(QStringLiteral("select PR_REGISTRO, PR_DESCRICAO, PR_CONTROLESERIE from PRODUTOS "
                                                  "where %1 = :c")
                                       .arg(colunaCodigoCompras()),
                                   {{QStringLiteral("c"), CodigoProdutoSerie(codigo)}});
    ProdutoSerie p;
    if (l.isEmpty() || l.value(QStringLiteral("PR_CONTROLESERIE")).toString().trimmed() != QLatin1String("S"))
        return p;
    p.registro = l.value(QStringLiteral("PR_REGISTRO")).toInt();
    p.descricao = l.value(QStringLiteral("PR_DESCRICAO")).toString();
    return p;
}

ProdutoSerie ProdutoDaSerie(int produto, QString* codigo)
{
    ProdutoSerie p;
    p.registro = 0;
    if (produto <= 0)
        return p;
    const QVariantMap l = firstRow(QStringLiteral("select PR_REGISTRO, PR_DESCRICAO, %1 as CODIGO from PRODUTOS "
                                                  "where PR_REGISTRO = :p")
                                       .arg(colunaCodigoCompras()),
                                   {{QStringLiteral("p"), produto}});
    if (l.isEmpty())
        return p;
    p.registro = produto;
    p.descricao = l.value(QStringLiteral("PR_DESCRICAO")).toString();
    if (codigo)
        *codigo = l.value(QStringLiteral("CODIGO")).toString().trimmed();
    return p;
}

QString RecusaSerieDuplicada(const QString& serie, int registro)
{
    // Any other row counts, not only the first found: rows typed twice before
    // must not let a third through.
    const QVariant outro = firstValue(QStringLiteral("select first 1 CS_REGISTRO from CONTROLESERIE "
                                                     "where CECODEMP = :e and CS_SERIE = :s and CS_REGISTRO <> :r"),
                                      {{QStringLiteral("e"), configuracaoEmpresa().CECODEMP},
                                       {QStringLiteral("s"), SerieDigitada(serie)},
                                       {QStringLiteral("r"), registro}});
    if (!outro.isValid())
        return {};
    return QStringLiteral("Série já cadastrada.");
}

QString MensagemProdutoSemSerie()
{
    return QStringLiteral("Este produto não permite cadastrar números de série.");
}

QString MensagemInformeProduto()
{
    return QStringLiteral("Informe o produto.");
}

QString MensagemProdutoInvalido()
{
    return QStringLiteral("Produto Inválido.");
}

}  // namespace kv::stock
