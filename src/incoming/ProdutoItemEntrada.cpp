/*
 * Looks up the product or service behind a typed code and decides which ICMS rate an item takes
 * from it. The lookup turns the code into a product key, then reads that product's row; the first
 * failed check ends it with a message in `erro`. The rate is decided afterwards from the filled
 * result, so a caller tests ok() before passing it on.
 */
#include "incoming/ProdutoItemEntrada.h"

#include "common/BusinessLookups.h"
#include "common/ConfiguracaoEmpresa.h"
#include "common/ProductCodes.h"
#include "incoming/SegundaConexao.h"

namespace kv::incoming {

namespace {

// Keeps a null apart from 0. A purchase rate of 0 is used as 0 by AliquotaIcmsDoProduto, while a
// null makes it fall back to the rate between states.
std::optional<Decimal> opcional(const db::DataSet& q, const char* campo)
{
    const db::Field f = q.field(QLatin1String(campo));
    if (f.isNull())
        return std::nullopt;
    return f.asDecimal();
}

}  // namespace

ProdutoItemEntrada BuscarProdutoItem(const QString& codigo, const QString& tipo, const QString& coluna,
                                     const QString& ufFornecedor)
{
    ProdutoItemEntrada p;
    // Tested before the code, so this is the message given when both are blank.
    if (ufFornecedor.trimmed().isEmpty()) {
        p.erro = QStringLiteral("Fornecedor com UF Inválida!");
        return p;
    }
    if (codigo.trimmed().isEmpty()) {
        p.erro = QStringLiteral("O Produto deve ser informado!");
        return p;
    }
    // Without a column there is no lookup: the key 0 goes into the query, and an empty result is
    // refused below.
    const int registro = coluna.isEmpty()
                             ? 0
                             : PegarRegistroProdutoPorCampoEmpresa(coluna, codigo.trimmed(), tipo).toInt();
    // The left join still finds a product that has no ICMS situation. Its situation type is then
    // not "1", and AliquotaIcmsDoProduto leaves the item's rate alone.
    db::DataSet q(QStringLiteral(
        "select P.PR_REGISTRO, P.PR_DESCRICAO, P.PR_UNDVENDA, T.RTC_CODIGO, T.RTC_TIPO, T.SUBSTITUICAO, "
        "P.ICM_REGISTRO, P.IPI_REGISTRO, P.PR_TIPOPRODUTO, P.PR_ALIQICMSCOMP, P.PR_ALIQIPICOMP, "
        "P.PR_ALQCOFINS, P.PR_ALQPISPASEP, P.PR_CLASSFISCAL, P.PR_ALQMARGEM, P.PR_ALQINSS, P.PR_ALQIRRF, "
        "P.PR_ALQISS from PRODUTOS P left join ICMSTRIB T on T.RTC_REGISTRO = P.ICM_REGISTRO "
        "where P.PR_REGISTRO = :registro and P.CECODEMP = :empresa and P.PR_TIPO = :tipo"));
    naSegundaConexao(q);
    q.setParam(QStringLiteral("registro"), registro);
    q.setParam(QStringLiteral("empresa"), EmpresaProduto());
    q.setParam(QStringLiteral("tipo"), tipo.trimmed());
    q.open();
    // A product without a description is refused like an unknown one. This is the one refusal that
    // asks for the typed code to be cleared.
    if (q.isEmpty() || q.field(QStringLiteral("PR_DESCRICAO")).asString().isEmpty()) {
        p.erro = QStringLiteral("O Produto informado é inválido!!!");
        p.limparCodigo = true;
        return p;
    }
    auto texto = [&q](const char* campo) { return q.field(QLatin1String(campo)).asString().trimmed(); };
    auto valor = [&q](const char* campo) { return q.field(QLatin1String(campo)).asDecimal(); };
    // Filled after the checks, so a refused result keeps the key 0.
    p.registro = registro;
    p.descricao = q.field(QStringLiteral("PR_DESCRICAO")).asString();
    p.unidade = texto("PR_UNDVENDA");
    p.tipoProduto = texto("PR_TIPOPRODUTO");
    p.situacaoIcms = texto("RTC_CODIGO");
    p.registroSituacaoIcms = int(q.field(QStringLiteral("ICM_REGISTRO")).asInteger());
    p.tipoSituacaoIcms = texto("RTC_TIPO");
    p.substituicao = texto("SUBSTITUICAO") == QLatin1String("S");
    p.situacaoIpi = texto("IPI_REGISTRO");
    p.classificacaoFiscal = texto("PR_CLASSFISCAL");
    p.aliquotaIcmsCompra = opcional(q, "PR_ALIQICMSCOMP");
    p.aliquotaIpiCompra = opcional(q, "PR_ALIQIPICOMP");
    p.margem = valor("PR_ALQMARGEM");
    p.pis = valor("PR_ALQPISPASEP");
    p.cofins = valor("PR_ALQCOFINS");
    p.irrf = valor("PR_ALQIRRF");
    p.inss = valor("PR_ALQINSS");
    p.iss = valor("PR_ALQISS");
    return p;
}

std::optional<Decimal> AliquotaIcmsDoProduto(const ProdutoItemEntrada& produto, const Decimal& aliquotaAtual,
                                             const QString& ufFornecedor)
{
    if (produto.tipoSituacaoIcms != QLatin1String("1"))
        return std::nullopt;
    const QString ufEmpresa = configuracaoEmpresa().EM_ESTADO.trimmed();
    // This comes before the test of the current rate, so a consumption product replaces even a
    // typed rate. Passing the company's state twice asks for its internal rate.
    if (produto.tipoProduto == QLatin1String("C"))
        return produto.aliquotaIcmsCompra ? *produto.aliquotaIcmsCompra : AliquotaICMS(ufEmpresa, ufEmpresa);
    // A typed 12 stays as it is; 0 counts as not yet set.
    if (!aliquotaAtual.isZero())
        return std::nullopt;
    return produto.aliquotaIcmsCompra ? *produto.aliquotaIcmsCompra
                                      : AliquotaICMS(ufEmpresa, ufFornecedor.trimmed());
}

}  // namespace kv::incoming
