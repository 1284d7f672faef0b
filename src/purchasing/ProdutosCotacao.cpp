/*
 * Finds the product data for a quotation item, either from a typed product code or from an
 * approved requisition item. Both paths read the database on each call and turn the PRODUTOS row
 * into a result through produtoDaLinha. That helper reads the code under the alias CHAVE, so each
 * query has to select the configured code column under that name.
 */
#include "purchasing/ProdutosCotacao.h"

#include "purchasing/ColunaCodigoCompras.h"
#include "purchasing/LeituraCompras.h"

namespace kv::purchasing {

namespace {

ProdutoItemCotacao produtoDaLinha(const QVariantMap& p)
{
    ProdutoItemCotacao r;
    r.PR_REGISTRO = inteiro(p.value("PR_REGISTRO"));
    r.chave = texto(p.value("CHAVE"));
    r.PR_DESCRICAO = texto(p.value("PR_DESCRICAO"));
    r.PR_UNDVENDA = texto(p.value("PR_UNDVENDA"));
    // Upper case lets later comparisons ignore how the type letter was stored.
    r.PR_TIPO = texto(p.value("PR_TIPO")).toUpper();
    return r;
}

}  // namespace

std::optional<ProdutoItemCotacao> ProdutoPorCodigoCotacao(const QString& codigo)
{
    // The column name is placed in the text because SQL cannot bind an identifier; the typed code
    // is bound. If several products share a code, the lowest PR_REGISTRO wins.
    const QVariantMap p = lerLinha(conexaoLeitura(),
                                   QStringLiteral("select first 1 PR_REGISTRO, %1 as CHAVE, PR_DESCRICAO, PR_UNDVENDA, "
                                                  "PR_TIPO from PRODUTOS where %1 = cast(:C as varchar(20)) "
                                                  "order by PR_REGISTRO")
                                       .arg(colunaCodigoCompras()),
                                   {{"C", codigo}});
    if (p.isEmpty())
        return std::nullopt;
    return produtoDaLinha(p);
}

std::optional<AprovacaoItemCotacao> AprovacaoParaCotacao(int iaRegistro)
{
    const QVariantMap a =
        lerLinha(conexaoLeitura(),
                 QStringLiteral("select PR_REGISTRO, RQ_REGISTRO, IT_ITEM, IA_QUANTIDADE from VW_ITENSAPROVADOS "
                                "where IA_REGISTRO = :A"),
                 {{"A", iaRegistro}});
    if (a.isEmpty())
        return std::nullopt;
    AprovacaoItemCotacao r;
    r.RQ_REGISTRO = inteiro(a.value("RQ_REGISTRO"));
    r.IT_ITEM = inteiro(a.value("IT_ITEM"));
    r.IA_QUANTIDADE = decimal(a.value("IA_QUANTIDADE"));
    // A second query, not a join in the first, so an approval whose product row is absent still
    // returns its requisition, item and quantity.
    r.produto = produtoDaLinha(lerLinha(conexaoLeitura(),
                                        QStringLiteral("select PR_REGISTRO, PR_TIPO, %1 as CHAVE, PR_DESCRICAO, "
                                                       "PR_UNDVENDA from PRODUTOS where PR_REGISTRO = :P")
                                            .arg(colunaCodigoCompras()),
                                        {{"P", a.value("PR_REGISTRO")}}));
    // The approval names the product even when its row is gone.
    r.produto.PR_REGISTRO = inteiro(a.value("PR_REGISTRO"));
    return r;
}

}  // namespace kv::purchasing
