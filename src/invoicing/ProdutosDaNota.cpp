#include "invoicing/ProdutosDaNota.h"

#include "common/ConfiguracaoEmpresa.h"
#include "common/FirstValue.h"
#include "db/DataSet.h"
#include "invoicing/TdmNotaSaida.h"

#include <QHash>
#include <QSet>
#include <QStringList>

namespace kv::invoicing {

namespace {

const char* const kRetencoesCliente[] = {"CL_DESTACAR_ISS", "CL_DESCONTAR_INSS", "CL_DESCONTAR_IRRF",
                                         "CL_DESCONTAR_CONTSOCIAL"};
const char* const kRetencoesProduto[] = {"PR_ISSRETIDOFONTE", "PR_INSSRETIDOFONTE", "PR_IRRFRETIDOFONTE",
                                         "PR_PISRETIDOFONTE", "PR_COFINSRETIDOFONTE"};
const char* const kRetencoesEmpresa[] = {"EM_DESTACAR_ISS", "EM_DESCONTAR_INSS", "EM_DESCONTAR_IRRF",
                                         "EM_DESCONTAR_CONTSOCIAL"};
const char* const kImpressao[] = {"PR_IMPDESC", "PR_IMPCOMPDESC", "PR_IMPDESCTEC"};

QVariantMap linhaDe(const db::DataSet& ds, const char* const* nomes, int quantos, QVariantMap linha = {})
{
    for (int i = 0; i < quantos; ++i)
        linha.insert(QString::fromLatin1(nomes[i]), ds.field(QString::fromLatin1(nomes[i])).value());
    return linha;
}

}  // namespace

QString sqlImpressaoProduto()
{
    return QStringLiteral("select PR_IMPDESC, PR_IMPCOMPDESC, PR_IMPDESCTEC from PRODUTOS where PR_REGISTRO = :p");
}

QString sqlReducaoPisCofinsProduto()
{
    return QStringLiteral("select C.CF_ALQ_REDUCAO_PISCOFINS from PRODUTOS P join CLASSIFICACAO_FISCAL C "
                          "on C.CF_CODIGO = P.PR_CLASSFISCAL where P.PR_REGISTRO = :p");
}

QString sqlFatorCargaProduto(const QString& coluna)
{
    return QStringLiteral("select C.%1 from PRODUTOS P join CLASSIFICACAO_FISCAL C on C.CF_CODIGO = P.PR_CLASSFISCAL "
                          "where P.PR_REGISTRO = :produto")
        .arg(coluna);
}

QString sqlRetencoesProduto()
{
    return QStringLiteral(
        "select C.CL_DESTACAR_ISS, C.CL_DESCONTAR_INSS, C.CL_DESCONTAR_IRRF, C.CL_DESCONTAR_CONTSOCIAL, "
        "P.PR_ISSRETIDOFONTE, P.PR_INSSRETIDOFONTE, P.PR_IRRFRETIDOFONTE, P.PR_PISRETIDOFONTE, "
        "P.PR_COFINSRETIDOFONTE, E.EM_DESTACAR_ISS, E.EM_DESCONTAR_INSS, E.EM_DESCONTAR_IRRF, "
        "E.EM_DESCONTAR_CONTSOCIAL "
        "from CLIENTES C, PRODUTOS P, EMPRESAS E "
        "where C.CFCODIGO = :cliente and P.PR_REGISTRO = :produto and E.CECODEMP = :empresa");
}

void LerProdutosDaNota(TdmNotaSaida& dm)
{
    RepeatedReads* memoria = RepeatedReads::current();
    db::DataSet& itens = dm.cdsNfItens;
    if (!memoria || !itens.isOpen() || itens.isEmpty())
        return;
    const int coluna = itens.fieldIndex(QStringLiteral("PR_REGISTRO"));
    if (coluna < 0)
        return;
    QList<qint64> produtos;
    QSet<qint64> vistos;
    for (int row = 0; row < itens.recordCount(); ++row) {
        const qint64 p = itens.value(row, coluna).toLongLong();
        if (p > 0 && !vistos.contains(p)) {
            vistos.insert(p);
            produtos << p;
        }
    }
    if (produtos.isEmpty())
        return;

    db::DataSet ds;
    QStringList marcas;
    for (int i = 0; i < produtos.size(); ++i) {
        const QString nome = QStringLiteral("P%1").arg(i + 1);
        marcas << QLatin1Char(':') + nome;
        ds.setParam(nome, produtos.at(i));
    }
    ds.setSql(QStringLiteral("select P.PR_REGISTRO, P.PR_IMPDESC, P.PR_IMPCOMPDESC, P.PR_IMPDESCTEC, "
                             "P.PR_ISSRETIDOFONTE, P.PR_INSSRETIDOFONTE, P.PR_IRRFRETIDOFONTE, P.PR_PISRETIDOFONTE, "
                             "P.PR_COFINSRETIDOFONTE, C.CF_REGISTRO, C.CF_FATOR_CARGA_TRIB, "
                             "C.CF_FATOR_CARGA_TRIB_IMP, C.CF_ALQ_REDUCAO_PISCOFINS "
                             "from PRODUTOS P left join CLASSIFICACAO_FISCAL C on C.CF_CODIGO = P.PR_CLASSFISCAL "
                             "where P.PR_REGISTRO in (%1)")
                  .arg(marcas.join(QStringLiteral(", "))));
    ds.open();

    // The client's and the company's withholding flags, the same for every
    // item; no client, no read (as the item's own read).
    const db::DataSet& h = dm.QuNfSaida;
    const bool comCliente = !h.field(QStringLiteral("CFCODIGO")).isNull();
    const qint64 cliente = comCliente ? h.field(QStringLiteral("CFCODIGO")).asInteger() : 0;
    const QString empresa = configuracaoEmpresa().CECODEMP;
    QVariantMap clienteEmpresa;
    if (comCliente) {
        db::DataSet ce(QStringLiteral(
            "select C.CL_DESTACAR_ISS, C.CL_DESCONTAR_INSS, C.CL_DESCONTAR_IRRF, C.CL_DESCONTAR_CONTSOCIAL, "
            "E.EM_DESTACAR_ISS, E.EM_DESCONTAR_INSS, E.EM_DESCONTAR_IRRF, E.EM_DESCONTAR_CONTSOCIAL "
            "from CLIENTES C, EMPRESAS E where C.CFCODIGO = :cliente and E.CECODEMP = :empresa"));
        ce.setParam(QStringLiteral("cliente"), cliente);
        ce.setParam(QStringLiteral("empresa"), empresa);
        ce.open();
        if (!ce.isEmpty()) {
            clienteEmpresa = linhaDe(ce, kRetencoesCliente, 4);
            clienteEmpresa = linhaDe(ce, kRetencoesEmpresa, 4, clienteEmpresa);
        }
    }

    // Rows by product; a product read twice (its code in two classifications)
    // is dropped.
    QHash<qint64, int> linhas;
    QSet<qint64> repetidos;
    for (ds.first(); !ds.eof(); ds.next()) {
        const qint64 p = ds.field(QStringLiteral("PR_REGISTRO")).asInteger();
        if (linhas.contains(p))
            repetidos.insert(p);
        linhas.insert(p, ds.recNo());
    }
    for (const qint64 p : produtos) {
        if (repetidos.contains(p))
            continue;
        const QVariantMap porInt{{QStringLiteral("p"), int(p)}};
        const QVariantMap porLongo{{QStringLiteral("p"), p}};
        const QVariantMap produto{{QStringLiteral("produto"), p}};
        const QVariantMap retencao{{QStringLiteral("cliente"), cliente},
                                   {QStringLiteral("produto"), int(p)},
                                   {QStringLiteral("empresa"), empresa}};
        if (!linhas.contains(p)) {
            // No such product: no row for any of them.
            memoria->keepRow(sqlImpressaoProduto(), porInt, {});
            memoria->keepValue(sqlReducaoPisCofinsProduto(), porLongo, {});
            memoria->keepValue(sqlFatorCargaProduto(QStringLiteral("CF_FATOR_CARGA_TRIB")), produto, {});
            memoria->keepValue(sqlFatorCargaProduto(QStringLiteral("CF_FATOR_CARGA_TRIB_IMP")), produto, {});
            if (comCliente)
                memoria->keepRow(sqlRetencoesProduto(), retencao, {});
            continue;
        }
        ds.setRecNo(linhas.value(p));
        memoria->keepRow(sqlImpressaoProduto(), porInt, linhaDe(ds, kImpressao, 3));
        const bool classificado = !ds.field(QStringLiteral("CF_REGISTRO")).isNull();
        auto valorOuNada = [&](const char* campo) {
            return classificado ? ds.field(QString::fromLatin1(campo)).value() : QVariant();
        };
        memoria->keepValue(sqlReducaoPisCofinsProduto(), porLongo, valorOuNada("CF_ALQ_REDUCAO_PISCOFINS"));
        memoria->keepValue(sqlFatorCargaProduto(QStringLiteral("CF_FATOR_CARGA_TRIB")), produto,
                           valorOuNada("CF_FATOR_CARGA_TRIB"));
        memoria->keepValue(sqlFatorCargaProduto(QStringLiteral("CF_FATOR_CARGA_TRIB_IMP")), produto,
                           valorOuNada("CF_FATOR_CARGA_TRIB_IMP"));
        if (comCliente)
            memoria->keepRow(sqlRetencoesProduto(), retencao,
                             clienteEmpresa.isEmpty() ? QVariantMap()
                                                      : linhaDe(ds, kRetencoesProduto, 5, clienteEmpresa));
    }
}

}  // namespace kv::invoicing
